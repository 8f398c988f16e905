#pragma once

#include "core/components/convex_mesh_component.h"
#include "core/export.h"

namespace Tumbra::Geometry {

/// A copy of the convex mesh with coincident vertices (exactly equal
/// positions) merged into the first of them, in the order of first
/// appearance. The normals follow the kept vertices when there is one per
/// vertex; `lines`, `indices` and `convexIndices` are renumbered; the polygon
/// counts, planes and the hard flag are copied. Throws std::invalid_argument
/// when an index refers to no vertex.
TM_API TmConvexMeshComponent collapseConvexMeshComponent(const TmConvexMeshComponent& mesh);

}  // namespace Tumbra::Geometry
