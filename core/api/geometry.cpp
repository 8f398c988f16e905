#include "core/api/geometry.h"

#include "geometry/convex_collapse.h"
#include "geometry/mesh_values.h"

TmMesh TmGeometryArcLineStrip(double angle, int count) {
    return Tumbra::Geometry::arcLineStripMesh(angle, count);
}

TmMesh TmGeometrySphere(int rings, int segments) {
    return Tumbra::Geometry::sphereMesh(rings, segments);
}

TmMesh TmGeometryCube() {
    return Tumbra::Geometry::cubeMesh();
}

TmConvexMeshComponent TmCollapseConvexMeshComponent(TmConvexMeshComponent mesh) {
    return Tumbra::Geometry::collapseConvexMeshComponent(mesh);
}
