#include "core/api/geometry.h"

#include "geometry/convex_collapse.h"
#include "geometry/lines.h"
#include "geometry/sphere.h"

TmMesh TmGeometryArcLineStrip(double angle, int count) {
    TmMesh mesh;
    mesh.vertices = Tumbra::Geometry::ArcLineStrip(angle, static_cast<unsigned>(count));
    return mesh;
}

TmMesh TmGeometrySphere(int rings, int segments) {
    TmMeshComponent sphere = Tumbra::Geometry::Sphere3DSolid(static_cast<unsigned>(rings),
                                                             static_cast<unsigned>(segments));
    TmMesh mesh;
    mesh.vertices = std::move(sphere.vertices);
    mesh.indices = std::move(sphere.indices);
    return mesh;
}

TmMesh TmGeometryCube() {
    TmMesh mesh;
    mesh.vertices = {{-0.5, -0.5, 0.5},  {0.5, -0.5, 0.5},  {0.5, 0.5, 0.5},  {-0.5, 0.5, 0.5},
                     {-0.5, -0.5, -0.5}, {0.5, -0.5, -0.5}, {0.5, 0.5, -0.5}, {-0.5, 0.5, -0.5}};
    // Two triangles per face: z = +0.5, x = +0.5, z = -0.5, x = -0.5, y = +0.5, y = -0.5.
    mesh.indices = {0, 1, 2, 2, 3, 0, 1, 5, 6, 6, 2, 1, 5, 4, 7, 7, 6, 5,
                    4, 0, 3, 3, 7, 4, 3, 2, 6, 6, 7, 3, 4, 5, 1, 1, 0, 4};
    return mesh;
}

TmConvexMeshComponent TmCollapseConvexMeshComponent(TmConvexMeshComponent mesh) {
    return Tumbra::Geometry::collapseConvexMeshComponent(mesh);
}
