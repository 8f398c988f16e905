#include "geometry/sphere.h"

#include "geometry/checks.h"
#include "geometry/revolution.h"

namespace Tumbra::Geometry {

namespace {

void checkSphereCounts(const char* function, unsigned rings, unsigned segments) {
    checkCount(function, "rings", rings, 2);
    checkCount(function, "segments", segments, 3);
}

/// Appends the sphere, scaled by radius and centred at (x, 0, 0), to the mesh.
void appendSphere(TmMeshComponent& mesh, const TmMeshComponent& sphere, double radius, double x) {
    const auto offset = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Math::Vector3d& v : sphere.vertices)
        mesh.vertices.push_back(v * radius + Math::Vector3d(x, 0.0, 0.0));
    mesh.normals.insert(mesh.normals.end(), sphere.normals.begin(), sphere.normals.end());
    for (std::uint32_t index : sphere.indices) mesh.indices.push_back(index + offset);
}

}  // namespace

TmMeshComponent Sphere3DSolid(unsigned rings, unsigned segments) {
    checkSphereCounts("Sphere3DSolid", rings, segments);
    return revolveSolid(sphereProfile(rings), segments);
}

TmMeshComponent Sphere3DWireframe(unsigned rings, unsigned segments) {
    checkSphereCounts("Sphere3DWireframe", rings, segments);
    return revolveWireframe(sphereProfile(rings), segments);
}

TmMeshComponent CSphere(double length, double radius, double radiusEnd, int) {
    checkFinite("CSphere", "length", length);
    checkFinite("CSphere", "radius", radius);
    checkFinite("CSphere", "radiusEnd", radiusEnd);
    const double half = static_cast<float>(length) * 0.5f;
    const TmMeshComponent sphere = Sphere3DSolid(32, 32);
    TmMeshComponent mesh;
    appendSphere(mesh, sphere, radius, -half);
    appendSphere(mesh, sphere, radiusEnd, half);
    return mesh;
}

}  // namespace Tumbra::Geometry
