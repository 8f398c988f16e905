#pragma once

#include <cstdint>
#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"

// Ghosts: the solver's bodies at recorded frames before and after the
// current one, fading with their distance from it. Host thread only.
namespace Tumbra::Renderer3D {

/// One ghost: a recorded frame and whether it lies before the current one.
struct GhostFrame {
    std::uint64_t frame = 0;
    bool past = false;
    friend bool operator==(const GhostFrame&, const GhostFrame&) = default;
};

/// The ghost frames about `current`, `step` frames apart: the future ones
/// from the farthest in, those below `sampleCount`, then the past ones from
/// the farthest in, those not before frame 0. None for a step below 1.
std::vector<GhostFrame> ghostFrames(std::uint64_t current, std::uint64_t sampleCount,
                                    std::int32_t past, std::int32_t future, std::int32_t step);

/// The brightness a ghost keeps: 1 - 0.8 x (f' - c) / (far - c), with f' the
/// frame one step nearer the current frame c and far the farthest ghost's.
float ghostBrightness(const GhostFrame& ghost, std::uint64_t current, std::int32_t past,
                      std::int32_t future, std::int32_t step);

/// In the shaded style, one list per ghost frame whose sample is active:
/// the solid mesh of each visible, not kinematic, not Wire body of the
/// sample at rest x its transform, in the ghost colour (the solver's past or
/// future ghost colour at the ghost's brightness), layer kInside; handed to
/// the ghosting pass in the order of ghostFrames.
void submitGhosting(TmOutputBufferComponent& output, const Math::Matrix4d& rest,
                    ecs::entity solver);

}  // namespace Tumbra::Renderer3D
