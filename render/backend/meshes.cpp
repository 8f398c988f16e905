#include "render/backend/meshes.h"

#include <algorithm>
#include <exception>
#include <ostream>

#include "core/logging/output_streams.h"
#include "render/backend/driver.h"
#include "render/backend/frame.h"
#include "render/backend/immediate/builtin_meshes.h"
#include "render/backend/raytracing/mesh_bvhs.h"
#include "render/backend/render_target.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

using DrawAPI = TmRenderStateComponent::DrawAPI;

struct Meshes {
    std::vector<Vertex> vertices;        ///< of every shared mesh, in index order
    std::vector<std::uint32_t> indices;  ///< relative to each mesh's base vertex
    std::vector<MeshRecord> records;     ///< by shared index
    std::vector<Aabb> sharedBounds;      ///< by shared index
    std::vector<Aabb> detachedBounds;    ///< by detached index
    std::uint64_t generation = 0;
};

Meshes gMeshes;

Aabb boundsOf(const std::vector<Vertex>& vertices) {
    Aabb box;
    for (const Vertex& v : vertices) box.expand({v.position[0], v.position[1], v.position[2]});
    return box;
}

/// The first index that is not below the vertex count, or null for none.
const std::uint32_t* indexOutOfRange(const VertexBufferData& data) {
    const auto count = static_cast<std::uint32_t>(data.vertices.size());
    auto found = std::find_if(data.indices.begin(), data.indices.end(),
                              [count](std::uint32_t i) { return i >= count; });
    return found == data.indices.end() ? nullptr : &*found;
}

bool refuseOutOfRange(const char* operation, const VertexBufferData& data) {
    const std::uint32_t* index = indexOutOfRange(data);
    if (index == nullptr) return false;
    getLoggingErrorStream() << "Backend::" << operation << "() failed: index " << *index
                            << " out of range of " << data.vertices.size() << " vertices\n";
    return true;
}

std::int32_t vertexCountOf(std::size_t index) {
    const std::int32_t end = index + 1 < gMeshes.records.size()
                                 ? gMeshes.records[index + 1].baseVertex
                                 : static_cast<std::int32_t>(gMeshes.vertices.size());
    return end - gMeshes.records[index].baseVertex;
}

template <typename T>
void replaceRange(std::vector<T>& all, std::int64_t first, std::int64_t count,
                  const std::vector<T>& replacement) {
    const auto begin = all.begin() + first;
    all.erase(begin, begin + count);
    all.insert(all.begin() + first, replacement.begin(), replacement.end());
}

/// Builds and keeps the mesh's hierarchy; a mesh that cannot have one is
/// drawn without ray-traced shadows, which the warning says.
void storeHierarchy(int meshIndex, const VertexBufferData& data) {
    Raytracing::MeshBvh bvh;
    if (data.indices.size() % 3 == 0) {
        try {
            bvh = Raytracing::buildMeshBvh(data.vertices, data.indices);
        } catch (const std::exception& error) {
            getLoggingErrorStream() << "Backend::updateVertexBuffer(): mesh " << meshIndex
                                    << " casts no ray-traced shadow: " << error.what() << '\n';
        }
    }
    Raytracing::storeMeshBvh(meshIndex, std::move(bvh));
}

}  // namespace

void storeSharedMesh(int& meshIndex, const VertexBufferData& data) {
    if (meshIndex == -1) meshIndex = static_cast<int>(gMeshes.records.size());
    const auto index = static_cast<std::size_t>(meshIndex);
    while (gMeshes.records.size() <= index) {
        gMeshes.records.push_back({static_cast<std::int32_t>(gMeshes.vertices.size()),
                                   static_cast<std::int32_t>(gMeshes.indices.size()), 0});
        gMeshes.sharedBounds.emplace_back();
    }
    MeshRecord& record = gMeshes.records[index];
    const std::int32_t oldVertexCount = vertexCountOf(index);
    const std::int32_t oldIndexCount = record.indexCount;
    replaceRange(gMeshes.vertices, record.baseVertex, oldVertexCount, data.vertices);
    replaceRange(gMeshes.indices, record.firstIndex, oldIndexCount, data.indices);
    record.indexCount = static_cast<std::int32_t>(data.indices.size());
    const auto vertexShift = static_cast<std::int32_t>(data.vertices.size()) - oldVertexCount;
    const std::int32_t indexShift = record.indexCount - oldIndexCount;
    for (std::size_t later = index + 1; later < gMeshes.records.size(); ++later) {
        gMeshes.records[later].baseVertex += vertexShift;
        gMeshes.records[later].firstIndex += indexShift;
    }
    gMeshes.sharedBounds[index] = boundsOf(data.vertices);
    ++gMeshes.generation;
    storeHierarchy(meshIndex, data);
    driver().updateGlobalVertexBuffer(gMeshes.vertices, gMeshes.indices, record.baseVertex,
                                      record.firstIndex);
}

void storeDetachedMesh(int& meshIndex, const VertexBufferData& data) {
    driver().updateDetachedMesh(meshIndex, data.vertices, data.indices);
    if (meshIndex < 0) return;
    const auto index = static_cast<std::size_t>(meshIndex);
    if (gMeshes.detachedBounds.size() <= index) gMeshes.detachedBounds.resize(index + 1);
    gMeshes.detachedBounds[index] = data.indices.empty() ? Aabb{} : boundsOf(data.vertices);
    ++gMeshes.generation;
}

TmStatus updateVertexBuffer(int& meshIndex, const VertexBufferData& data) {
    if (*getAPI() != DrawAPI::kOpenGL4 || !isInitialised() || meshIndex < -1)
        return TmStatus::kFailure;
    if (meshIndex == -1 && (data.vertices.empty() || data.indices.empty()))
        return TmStatus::kFailure;
    if (refuseOutOfRange("updateVertexBuffer", data)) return TmStatus::kFailure;
    Immediate::ensureBuiltInMeshes();
    storeSharedMesh(meshIndex, data);
    return TmStatus::kSuccess;
}

TmStatus updateDetachedMesh(int& meshIndex, const VertexBufferData& data) {
    if (!isDrawingApi(*getAPI()) || !isInitialised()) return TmStatus::kSuccess;
    if (refuseOutOfRange("updateDetachedMesh", data)) return TmStatus::kSuccess;
    Immediate::ensureBuiltInMeshes();
    storeDetachedMesh(meshIndex, data);
    return TmStatus::kSuccess;
}

const MeshRecord* getMeshByIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= gMeshes.records.size()) return nullptr;
    return &gMeshes.records[static_cast<std::size_t>(index)];
}

std::size_t getMeshCount() {
    return gMeshes.records.size();
}

const Aabb* getMeshBounds(MeshSpace space, int index) {
    const std::vector<Aabb>& bounds =
        space == MeshSpace::kShared ? gMeshes.sharedBounds : gMeshes.detachedBounds;
    if (index < 0 || static_cast<std::size_t>(index) >= bounds.size()) return nullptr;
    const Aabb& box = bounds[static_cast<std::size_t>(index)];
    return box.empty() ? nullptr : &box;
}

std::uint64_t getMeshGeneration() {
    return gMeshes.generation;
}

void releaseMeshes() {
    const std::uint64_t generation = gMeshes.generation + 1;
    gMeshes = Meshes{};
    gMeshes.generation = generation;
    Raytracing::releaseMeshBvhs();
}

}  // namespace Tumbra::Renderer3D::Backend
