#include "simulation/handles/live_counts.h"

#include "simulation/handles/counted.h"

namespace Tumbra::Physics {

namespace {

// Process-wide: the handles of every start are counted, for leak checks.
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
