#pragma once

#include <cstdint>

namespace Tumbra::Physics {

/// How many physics objects of each kind exist in the process, counted by
/// the objects themselves as they are made and deleted. A scene torn down
/// and every slot released bring each count back to where it was.
struct LiveCounts {
    std::int32_t scenes = 0;
    std::int32_t dynamicBodies = 0;
    std::int32_t staticBodies = 0;
    std::int32_t joints = 0;
    std::int32_t materials = 0;
    std::int32_t shapes = 0;
    std::int32_t convexMeshes = 0;
    std::int32_t triangleMeshes = 0;
    std::int32_t aggregates = 0;

    friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
};

/// The counts of the process; host thread only.
const LiveCounts& liveCounts();

}  // namespace Tumbra::Physics
