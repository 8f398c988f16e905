#pragma once

#include "core/components/convex_mesh_component.h"
#include "core/components/hull_component.h"
#include "simulation/cooking/cooked_convex_mesh.h"

namespace Tumbra::geometry {

/// The cooked mesh as plain lists: its vertices, per vertex the normalised sum
/// of its polygons' normals (zero for a vertex no polygon uses), the polygons
/// with their planes, and per polygon i0 … i(n-1) the fan triangles
/// (ik, i0, ik-1) and their edges (i0, ik), (ik, ik-1), (ik-1, i0) for k = 2 … n-1.
/// A polygon whose indices cannot be read logs a warning and gives an empty
/// record.
TmConvexMeshComponent PxConvexMeshToComponent(const Physics::CookedConvexMesh& mesh, bool hard);

/// The cooked mesh as a hull record: its vertices, and for each polygon whose
/// indices can be read its plane, its vertex count and its indices.
TmHullComponent PxConvexMeshToHull(const Physics::CookedConvexMesh& mesh);

}  // namespace Tumbra::geometry
