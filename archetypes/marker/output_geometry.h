#pragma once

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

}  // namespace Tumbra
