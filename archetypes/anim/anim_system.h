#pragma once

#include "core/buffers/sample_types.h"
#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// Animation sampling: the solver's unmuted animation tracks write their
// active clips' "inputMatrix" channels into one animation sample. Host
// thread only; owns no state.
namespace Tumbra::AnimSystem {

/// Samples every unmuted track of the solver at the frame (relative to the
/// host's playback start) into the sample. Only entities the sample holds in
/// both `kinematics` and `drives` are written (pose and drive target); later
/// clips win. From frame 1 each animated child is moved to its parent's pose
/// times its joint's `parentFrame`, keeping its animated rotation. kSuccess;
/// std::out_of_range when the host's playback range is empty.
TmStatus fetch(ecs::entity solver, int frame, TmAnimationSample& sample);

}  // namespace Tumbra::AnimSystem
