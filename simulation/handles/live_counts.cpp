#include "simulation/handles/live_counts.h"

#include "simulation/handles/counted.h"

namespace Tumbra::Physics {

LiveCounts& countsForUpdate() {
    static LiveCounts counts;
    return counts;
}

const LiveCounts& liveCounts() {
    return countsForUpdate();
}

}  // namespace Tumbra::Physics
