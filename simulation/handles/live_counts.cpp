#include "simulation/handles/live_counts.h"

#include "simulation/handles/counted.h"

namespace Tumbra::Physics {

namespace {

// Constant-initialised, so objects still alive at exit count safely.
constinit LiveCounts gCounts;

}  // namespace

LiveCounts& countsForUpdate() {
    return gCounts;
}

const LiveCounts& liveCounts() {
    return countsForUpdate();
}

}  // namespace Tumbra::Physics
