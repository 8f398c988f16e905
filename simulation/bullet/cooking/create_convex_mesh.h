#pragma once

#include <memory>

#include "core/components/geometry_description_component.h"
#include "core/components/mesh_component.h"
#include "simulation/cooking/cooked_convex_mesh.h"

namespace Tumbra::geometry {

/// Cooks one convex piece, or gives null. Of the description only
/// `vertexLimit`, `quantisedCount` (at least 4: quantise the points down to
/// it) and `checkZeroAreaTriangles` are used. `computeHull` true takes the hull
/// of the mesh's vertices; false rebuilds the hull from the mesh's stored
/// polygons. The vertices are narrowed to single precision first. A refused
/// description, a failed zero-area test or any other failure logs a warning
/// (the reason first, where there is one) and gives null.
std::shared_ptr<const Physics::CookedConvexMesh>
createConvexMesh(const TmGeometryDescriptionComponent& description, const TmMeshComponent& mesh,
                 bool computeHull);

}  // namespace Tumbra::geometry
