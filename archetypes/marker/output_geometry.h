#pragma once

#include <cstdint>

#include "core/ecs/entity.h"
#include "core/shared/mesh.h"

namespace Tumbra {

/// Appends the marker's cooked convex meshes to the mesh, packed so that a
/// host can store them and hand them back: their vertices, one after the
/// other; their triangle and polygon indices, each moved past the vertices
/// before its piece; per piece its vertex count (`vertexChunks`) and hard
/// flag; per polygon its vertex count and plane. True when the marker has
/// no cooked mesh (nothing is appended).
bool composeOutputGeometry(ecs::entity marker, TmMesh& mesh);

/// Appends the pieces packed in the mesh (as `composeOutputGeometry` packs
/// them) to the marker's list of TmMeshComponent, each with the indices of its
/// own vertices from 0, its hard flag (false where `hard` is short) and its
/// bounding box; 0. A mesh whose vertices or triangle indices do not match
/// `vertexChunks` is refused with an error logged and gives 1, adding no
/// piece. Polygons that do not match are left out with a message, and the
/// pieces come without polygons.
std::uint16_t decomposeOutputGeometry(ecs::entity marker, const TmMesh& mesh);

}  // namespace Tumbra
