#pragma once

#include "core/components/mesh_index_components.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/color.h"

// Registry lookups the scene drawables share. Host thread only.
namespace Tumbra::Renderer3D {

/// The body's meshes when it is visible this frame (its consolidated
/// drawing flags say so); null otherwise or without meshes.
const SolidMeshIndexComponent* visibleMeshes(ecs::entity body);

/// Whether the entity's consolidated drawing flags make it visible.
bool visibleThisFrame(ecs::entity entity);

/// The solver's rest matrix (its TmRestComponent), the identity without one.
Math::Matrix4d solverRest(ecs::entity solver);

/// The entity's own colour (TmColorComponent), mid grey without one.
TmColor ownColorOf(ecs::entity entity);

}  // namespace Tumbra::Renderer3D
