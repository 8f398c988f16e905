#include "render/drawables/limit_meshes.h"

#include <cmath>

#include "core/math/rotation.h"
#include "geometry/cube.h"
#include "geometry/limit_shapes.h"
#include "geometry/lines.h"

namespace Tumbra::Renderer3D {

namespace {

bool limited(float value) {
    return std::isfinite(value) && value > 0.0f;
}

/// The mesh's vertices placed by `place`, each colour in the normal slot.
template <typename Place>
VertexBufferData toVertexData(const TmMeshComponent& mesh, Place place) {
    VertexBufferData data;
    data.vertices.reserve(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Math::Vector3d p = place(mesh.vertices[i]);
        Vertex vertex;
        vertex.position = {float(p.x), float(p.y), float(p.z)};
        if (i < mesh.colors.size())
            vertex.normal = {mesh.colors[i].r, mesh.colors[i].g, mesh.colors[i].b};
        data.vertices.push_back(vertex);
    }
    data.indices = mesh.indices;
    return data;
}

/// parentFrame x (size x q(v)).
VertexBufferData placed(const TmMeshComponent& mesh, const Math::Matrix4d& parentFrame, double size,
                        const Math::Quaterniond& q) {
    return toVertexData(mesh, [&](const Math::Vector3d& v) {
        return Math::Vector3d(parentFrame * Math::Vector4d(size * (q * v), 1.0));
    });
}

VertexBufferData swingMesh(const TmLimitComponent& limit, const Math::Matrix4d& parentFrame,
                           double size) {
    const bool one = limited(limit.swing1);
    const bool two = limited(limit.swing2);
    if (one && two)
        return placed(Geometry::SwingWireframe2(limit.swing1, limit.swing2, kSwingLimitColor),
                      parentFrame, size, Math::Quaterniond(1.0, 0.0, 0.0, 0.0));
    if (one)
        return placed(Geometry::TwistWireframe2(-limit.swing1, limit.swing1, kSwingLimitColor),
                      parentFrame, size, Math::quaternion(0.0, 0.0, -0.7071068, 0.7071068));
    return placed(Geometry::TwistWireframe2(-limit.swing2, limit.swing2, kSwingLimitColor),
                  parentFrame, size, Math::quaternion(0.5, 0.5, -0.5, 0.5));
}

/// The box, square or line of the limited axes; empty for none.
TmMeshComponent linearShape(bool x, bool y, bool z) {
    if (x && y && z) return Geometry::Cube3DWireframe();
    if (x && y) return Geometry::PlaneXYWireframe();
    if (y && z) return Geometry::PlaneYZWireframe();
    if (x && z) return Geometry::PlaneXZWireframe();
    if (x) return Geometry::LineX();
    if (y) return Geometry::LineY();
    if (z) return Geometry::LineZ();
    return {};
}

VertexBufferData linearMesh(const TmLimitComponent& limit, const Math::Matrix4d& parentFrame,
                            double size) {
    const Math::Vector3d extents(limit.x * size, limit.y * size, limit.z * size);
    return toVertexData(linearShape(limited(limit.x), limited(limit.y), limited(limit.z)),
                        [&](const Math::Vector3d& v) {
                            return Math::Vector3d(parentFrame * Math::Vector4d(v * extents, 1.0));
                        });
}

}  // namespace

LimitMeshes buildLimitMeshes(const TmLimitComponent& limit, const Math::Matrix4d& parentFrame,
                             double size) {
    LimitMeshes meshes;
    const bool angular = limited(limit.angularStiffness);
    if (angular && limited(limit.twist))
        meshes.twist =
            placed(Geometry::TwistWireframe2(-limit.twist, limit.twist, kTwistLimitColor),
                   parentFrame, size, Math::Quaterniond(1.0, 0.0, 0.0, 0.0));
    if (angular && (limited(limit.swing1) || limited(limit.swing2)))
        meshes.swing = swingMesh(limit, parentFrame, size);
    if (limited(limit.linearStiffness)) meshes.linear = linearMesh(limit, parentFrame, size);
    return meshes;
}

}  // namespace Tumbra::Renderer3D
