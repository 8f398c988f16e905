#include "render/backend/raytracing/mesh_bvhs.h"

#include "render/backend/backend_state.h"
#include "render/backend/raytracing/bvh_builder.h"

namespace Tumbra::Renderer3D::Raytracing {

namespace {

MeshBvhs& bvhs() {
    return Backend::backendState().meshBvhs;
}

Math::Vector3f positionOf(const Vertex& v) {
    return {v.position[0], v.position[1], v.position[2]};
}

void appendFloats(std::vector<float>& out, const Math::Vector3f& v) {
    out.insert(out.end(), {v.x, v.y, v.z});
}

/// The hierarchies with their concatenation up to date.
MeshBvhs& concatenated() {
    MeshBvhs& all = bvhs();
    if (all.concatenated) return all;
    all.nodes.clear();
    all.triangles.clear();
    all.roots.assign(all.meshes.size(), -1);
    for (std::size_t mesh = 0; mesh < all.meshes.size(); ++mesh) {
        const MeshBvh& bvh = all.meshes[mesh];
        if (bvh.nodes.empty()) continue;
        const auto nodeOffset = static_cast<std::uint32_t>(all.nodes.size());
        const auto triangleOffset =
            static_cast<std::uint32_t>(all.triangles.size() / kFloatsPerTriangle);
        all.roots[mesh] = static_cast<std::int32_t>(nodeOffset);
        for (GpuBvhNode node : bvh.nodes) {
            node.firstChildOrPrim += node.primCount == 0 ? nodeOffset : triangleOffset;
            all.nodes.push_back(node);
        }
        all.triangles.insert(all.triangles.end(), bvh.triangles.begin(), bvh.triangles.end());
    }
    all.concatenated = true;
    return all;
}

}  // namespace

MeshBvh buildMeshBvh(const std::vector<Vertex>& vertices,
                     const std::vector<std::uint32_t>& indices) {
    const std::size_t triangleCount = indices.size() / 3;
    std::vector<Aabb> boxes(triangleCount);
    for (std::size_t t = 0; t < triangleCount; ++t)
        for (int corner = 0; corner < 3; ++corner)
            boxes[t].expand(positionOf(vertices[indices[3 * t + corner]]));
    FlatBvh flat = buildBvh(boxes);

    MeshBvh bvh;
    bvh.nodes = std::move(flat.nodes);
    bvh.triangles.reserve(flat.order.size() * kFloatsPerTriangle);
    for (std::uint32_t t : flat.order) {
        const Math::Vector3f p0 = positionOf(vertices[indices[3 * t]]);
        const Math::Vector3f p1 = positionOf(vertices[indices[3 * t + 1]]);
        const Math::Vector3f p2 = positionOf(vertices[indices[3 * t + 2]]);
        const Math::Vector3f e1 = p0 - p1;
        const Math::Vector3f e2 = p2 - p0;
        appendFloats(bvh.triangles, p0);
        appendFloats(bvh.triangles, e1);
        appendFloats(bvh.triangles, e2);
        appendFloats(bvh.triangles, Math::cross(e1, e2));
    }
    return bvh;
}

void storeMeshBvh(int meshIndex, MeshBvh bvh) {
    MeshBvhs& all = bvhs();
    const auto index = static_cast<std::size_t>(meshIndex);
    if (index >= all.meshes.size()) all.meshes.resize(index + 1);
    all.meshes[index] = std::move(bvh);
    all.concatenated = false;
}

std::int32_t meshBvhRoot(int meshIndex) {
    const std::vector<std::int32_t>& roots = concatenated().roots;
    const auto index = static_cast<std::size_t>(meshIndex);
    return meshIndex >= 0 && index < roots.size() ? roots[index] : -1;
}

const std::vector<GpuBvhNode>& GetMeshGpuBvhNodes() {
    return concatenated().nodes;
}

const std::vector<float>& GetTriangleData() {
    return concatenated().triangles;
}

}  // namespace Tumbra::Renderer3D::Raytracing
