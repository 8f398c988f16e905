#include "core/api/geometry.h"

#include "geometry/convex_collapse.h"

TmConvexMeshComponent TmCollapseConvexMeshComponent(TmConvexMeshComponent mesh) {
    return Tumbra::Geometry::collapseConvexMeshComponent(mesh);
}
