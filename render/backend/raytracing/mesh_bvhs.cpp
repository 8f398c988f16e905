#include "render/backend/raytracing/mesh_bvhs.h"

#include "render/backend/raytracing/bvh_builder.h"

namespace Tumbra::Renderer3D::Raytracing {

namespace {

struct MeshBvhs {
    std::vector<MeshBvh> meshes;  ///< by mesh index
    /// The concatenation, made again after a change.
    bool concatenated = true;
    std::vector<GpuBvhNode> nodes;
    std::vector<float> triangles;
    std::vector<std::int32_t> roots;  ///< by mesh index
};

MeshBvhs gBvhs;

Math::Vector3f positionOf(const Vertex& v) {
    return {v.position[0], v.position[1], v.position[2]};
}

void appendFloats(std::vector<float>& out, const Math::Vector3f& v) {
    out.insert(out.end(), {v.x, v.y, v.z});
}

void concatenate() {
    if (gBvhs.concatenated) return;
    gBvhs.nodes.clear();
    gBvhs.triangles.clear();
    gBvhs.roots.assign(gBvhs.meshes.size(), -1);
    for (std::size_t mesh = 0; mesh < gBvhs.meshes.size(); ++mesh) {
        const MeshBvh& bvh = gBvhs.meshes[mesh];
        if (bvh.nodes.empty()) continue;
        const auto nodeOffset = static_cast<std::uint32_t>(gBvhs.nodes.size());
        const auto triangleOffset =
            static_cast<std::uint32_t>(gBvhs.triangles.size() / kFloatsPerTriangle);
        gBvhs.roots[mesh] = static_cast<std::int32_t>(nodeOffset);
        for (GpuBvhNode node : bvh.nodes) {
            node.firstChildOrPrim += node.primCount == 0 ? nodeOffset : triangleOffset;
            gBvhs.nodes.push_back(node);
        }
        gBvhs.triangles.insert(gBvhs.triangles.end(), bvh.triangles.begin(), bvh.triangles.end());
    }
    gBvhs.concatenated = true;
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
    const auto index = static_cast<std::size_t>(meshIndex);
    if (index >= gBvhs.meshes.size()) gBvhs.meshes.resize(index + 1);
    gBvhs.meshes[index] = std::move(bvh);
    gBvhs.concatenated = false;
}

void releaseMeshBvhs() {
    gBvhs = MeshBvhs{};
}

std::int32_t meshBvhRoot(int meshIndex) {
    concatenate();
    const auto index = static_cast<std::size_t>(meshIndex);
    return meshIndex >= 0 && index < gBvhs.roots.size() ? gBvhs.roots[index] : -1;
}

const std::vector<GpuBvhNode>& GetMeshGpuBvhNodes() {
    concatenate();
    return gBvhs.nodes;
}

const std::vector<float>& GetTriangleData() {
    concatenate();
    return gBvhs.triangles;
}

}  // namespace Tumbra::Renderer3D::Raytracing
