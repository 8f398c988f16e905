#include "geometry/mesh_values.h"

#include <utility>

#include "geometry/lines.h"
#include "geometry/sphere.h"

namespace Tumbra::Geometry {

TmMesh toMesh(TmMeshComponent generated) {
    TmMesh mesh;
    mesh.vertices = std::move(generated.vertices);
    mesh.indices = std::move(generated.indices);
    mesh.colors = std::move(generated.colors);
    mesh.vectors = std::move(generated.normals);
    return mesh;
}

TmMesh cubeMesh() {
    TmMesh mesh;
    mesh.vertices = {{-0.5, -0.5, 0.5},  {0.5, -0.5, 0.5},  {0.5, 0.5, 0.5},  {-0.5, 0.5, 0.5},
                     {-0.5, -0.5, -0.5}, {0.5, -0.5, -0.5}, {0.5, 0.5, -0.5}, {-0.5, 0.5, -0.5}};
    // Two triangles per face: z = +0.5, x = +0.5, z = -0.5, x = -0.5, y = +0.5, y = -0.5.
    mesh.indices = {0, 1, 2, 2, 3, 0, 1, 5, 6, 6, 2, 1, 5, 4, 7, 7, 6, 5,
                    4, 0, 3, 3, 7, 4, 3, 2, 6, 6, 7, 3, 4, 5, 1, 1, 0, 4};
    return mesh;
}

TmMesh sphereMesh(int rings, int segments) {
    TmMeshComponent sphere =
        Sphere3DSolid(static_cast<unsigned>(rings), static_cast<unsigned>(segments));
    TmMesh mesh;
    mesh.vertices = std::move(sphere.vertices);
    mesh.indices = std::move(sphere.indices);
    return mesh;
}

TmMesh arcLineStripMesh(double angle, int count) {
    TmMesh mesh;
    mesh.vertices = ArcLineStrip(angle, static_cast<unsigned>(count));
    return mesh;
}

}  // namespace Tumbra::Geometry
