#pragma once

#include "core/components/mesh_component.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "render/backend/vertex_buffer_data.h"

namespace Tumbra {
struct TmSimulationBufferComponent;
}

// The meshes the scene renderer draws its markers and cluster pieces with,
// built from their collision-shape descriptions and cooked hulls and stored
// in the back end by mesh index (SolidMeshIndexComponent,
// ClusterMeshIndexComponent). Host thread only.
namespace Tumbra::Renderer3D {

/// Builds the entity's shaded and wireframe meshes from its geometry
/// description, scale and convex pieces and stores them in the back end
/// (the shared buffers on OpenGL 4, else stand-alone meshes); a refused
/// shaded mesh is reported with the entity (warning stream on OpenGL 4, else
/// debug stream) and the wireframe mesh is then not stored. True when both
/// were stored.
bool updateMesh(ecs::entity entity);

/// Rebuilds the meshes of the solver's visible markers whose drawn mesh
/// changed, and clears their flag once both meshes were stored; an
/// invisible marker keeps it. The same for its clusters (visible or not),
/// one shaded mesh split at hard edges and one wire mesh per piece, from the
/// pieces' cooked hulls (ClusterMeshIndexComponent); a cluster whose pieces
/// lack hulls keeps its flag, as does one whose meshes were refused.
void updateShadedMeshes(ecs::entity solver);

/// The trajectory line of every body of the simulation buffer: at current
/// index 0 an empty mesh for each body of sample 0; else the path of each
/// body's centre of mass through samples 1 to the current index. The entity
/// is not used.
void updateTrajectoryMeshes(ecs::entity entity, TmSimulationBufferComponent& buffer);

/// The shaded vertex data of a mesh: position and normal, the normal also
/// as both smooth normals.
VertexBufferData shadedVertexData(const TmMeshComponent& mesh);

/// The line vertex data of points or a wire mesh: positions only.
VertexBufferData lineVertexData(const std::vector<Math::Vector3d>& positions,
                                const std::vector<std::uint32_t>& indices);

}  // namespace Tumbra::Renderer3D
