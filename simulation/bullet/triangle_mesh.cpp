#include "simulation/bullet/triangle_mesh.h"

#include <algorithm>
#include <utility>

namespace Tumbra::Physics {

namespace {

constexpr int kIndexStride = 3 * sizeof(int);
constexpr int kVertexStride = 3 * sizeof(btScalar);

bool wellFormed(const std::vector<btScalar>& vertices, const std::vector<int>& indices) {
    const auto vertexCount = static_cast<long>(vertices.size() / 3);
    return !indices.empty() && indices.size() % 3 == 0 && vertices.size() % 3 == 0 &&
           std::all_of(indices.begin(), indices.end(),
                       [&](int index) { return index >= 0 && index < vertexCount; });
}

}  // namespace

std::shared_ptr<TriangleMesh> TriangleMesh::make(std::vector<btScalar> vertices,
                                                 std::vector<int> indices) {
    if (!wellFormed(vertices, indices)) return nullptr;
    return std::shared_ptr<TriangleMesh>(new TriangleMesh(std::move(vertices), std::move(indices)));
}

TriangleMesh::TriangleMesh(std::vector<btScalar> vertices, std::vector<int> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)),
      array_(std::make_unique<btTriangleIndexVertexArray>(
          static_cast<int>(indices_.size() / 3), indices_.data(), kIndexStride,
          static_cast<int>(vertices_.size() / 3), vertices_.data(), kVertexStride)),
      shape_(std::make_unique<btBvhTriangleMeshShape>(array_.get(), true)) {}

}  // namespace Tumbra::Physics
