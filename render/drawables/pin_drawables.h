#pragma once

#include "core/buffers/sample_types.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/enums.h"

// Where the pins want their bodies: a thin outline of the pinned body's own
// mesh at the pin's target. Host thread only.
namespace Tumbra::Renderer3D {

/// The archetypes drawn as pins: pin constraints, and end effectors too
/// under whole-body control.
TmArchetype pinArchetypes(ecs::entity solver);

/// One inside-layer outline item, px(1) thick, per driven pin constraint of
/// the animation sample (and per end effector under whole-body control)
/// whose child body is simulated, has meshes and is visible: the body's
/// solid mesh at rest x base x the drive's target, where base is the
/// parent's simulated transform, or the identity for a world-space drive or
/// a parent that is not simulated. Coloured in the body's outline colour.
void submitPins(const TmAnimationSample& animation, const TmSimulationSample& simulation,
                const Math::Matrix4d& rest, ecs::entity solver);

}  // namespace Tumbra::Renderer3D
