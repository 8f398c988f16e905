#pragma once

#include "core/buffers/sample_types.h"
#include "core/ecs/entity.h"

// The joint-limit gizmos of a solver's markers: their stand-alone line
// meshes, rebuilt when a joint changes or the global scale does, and per
// frame one limit item per gizmo plus two immediate lines that show where
// the joint stands. Host thread only.
namespace Tumbra::Renderer3D {

/// For every marker of the output transforms with a render drawable and a
/// joint whose joint-changed flag is set, or whose meshes were built at
/// another global scale: builds its twist, swing and linear meshes at draw
/// scale x global scale (`buildLimitMeshes`), uploads them into its
/// LimitMeshIndexComponent (made when missing) and clears the flag. An
/// upload failure writes "updateLimitMeshes(<marker>)" to the debug stream.
void updateLimitMeshes(const TmEntityMap<TmTransformComponent>& output);

/// The limit items of the visible markers with an enabled angular limit and
/// a live joint parent, placed at rest x the parent's transform, named
/// "<marker>_linear", "_twist" and "_swing": shown with drawLimits Always
/// while the manipulator is not active, with Selected for the lead while the
/// solver is not selected, and always in Limit Mode; then their angle lines.
void submitLimits(const TmEntityMap<TmTransformComponent>& output, ecs::entity solver);

/// Immediate lines from the child's joint frame, `scale` x draw scale long,
/// 3 pixels wide: green towards the child's Y axis as seen about the
/// parent's X (a twist limit), red along the child frame's X (a swing
/// limit). The immediate line thickness is put back afterwards.
void _limitAngles(ecs::entity marker, const TmEntityMap<TmTransformComponent>& output,
                  double scale);

}  // namespace Tumbra::Renderer3D
