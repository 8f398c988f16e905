#include "core/shared/mesh.h"

#include "core/math/transform.h"

TmMesh operator+(const TmMesh& a, const TmMesh& b) {
    TmMesh result = a;
    result.vertices.insert(result.vertices.end(), b.vertices.begin(), b.vertices.end());
    const auto offset = static_cast<std::uint32_t>(a.vertices.size());
    result.indices.reserve(a.indices.size() + b.indices.size());
    for (const std::uint32_t index : b.indices) {
        result.indices.push_back(index + offset);
    }
    return result;
}

TmMesh& operator*=(TmMesh& mesh, const Tumbra::Math::Matrix4d& m) {
    for (Tumbra::Math::Vector3d& vertex : mesh.vertices) {
        vertex = Tumbra::Math::transformPoint(m, vertex);
    }
    return mesh;
}

TmMesh operator*(TmMesh mesh, const Tumbra::Math::Matrix4d& m) {
    return mesh *= m;
}
