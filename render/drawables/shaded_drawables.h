#pragma once

#include "core/buffers/sample_types.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/color.h"

// The lit surfaces of a solver's bodies (markers and cluster pieces) and the
// grey copies of the animation pose, into the back end's shaded list. Host
// thread only.
namespace Tumbra::Renderer3D {

/// Only in the shaded display style, and not while Live or Performance mode
/// holds with transfer or keyframe on release: one item per visible body the
/// display-type rule shades (`shadedRule`), in its drawable colours, at
/// rest x transform; cluster pieces at rest x piece x scale(cluster scale).
/// A tapered-capsule marker becomes its spheres (`renderTaperedCapsule`).
void submitShaded(const TmEntityMap<TmTransformComponent>& output, ecs::entity solver);

/// A grey (0.3) copy of every non-kinematic body of the animation
/// transforms, scaled by 1.0001 about the camera so that it lies just behind
/// the simulated body.
void submitAnimationShaded(const TmEntityMap<TmTransformComponent>& animation);

/// The entity's tapered points as lit immediate spheres placed by `matrix`
/// (scene units): the first and last in `color`, the inner ones in a grey of
/// 0.4 times its brightness.
void renderTaperedCapsule(ecs::entity entity, const Math::Matrix4d& matrix, const TmColor& color);

}  // namespace Tumbra::Renderer3D
