#include "render/backend/meshes.h"

#include <algorithm>
#include <exception>
#include <ostream>

#include "core/logging/output_streams.h"
#include "render/backend/backend_state.h"
#include "render/backend/driver.h"
#include "render/backend/frame.h"
#include "render/backend/immediate/builtin_meshes.h"
#include "render/backend/raytracing/mesh_bvhs.h"
#include "render/backend/render_target.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

using DrawAPI = TmRenderStateComponent::DrawAPI;

MeshStore& meshes() {
    return backendState().meshes;
}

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

std::int32_t vertexCountOf(const MeshStore& store, std::size_t index) {
    const std::int32_t end = index + 1 < store.records.size()
                                 ? store.records[index + 1].baseVertex
                                 : static_cast<std::int32_t>(store.vertices.size());
    return end - store.records[index].baseVertex;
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
    MeshStore& store = meshes();
    if (meshIndex == -1) meshIndex = static_cast<int>(store.records.size());
    const auto index = static_cast<std::size_t>(meshIndex);
    while (store.records.size() <= index) {
        store.records.push_back({static_cast<std::int32_t>(store.vertices.size()),
                                 static_cast<std::int32_t>(store.indices.size()), 0});
        store.sharedBounds.emplace_back();
    }
    MeshRecord& record = store.records[index];
    const std::int32_t oldVertexCount = vertexCountOf(store, index);
    const std::int32_t oldIndexCount = record.indexCount;
    replaceRange(store.vertices, record.baseVertex, oldVertexCount, data.vertices);
    replaceRange(store.indices, record.firstIndex, oldIndexCount, data.indices);
    record.indexCount = static_cast<std::int32_t>(data.indices.size());
    const auto vertexShift = static_cast<std::int32_t>(data.vertices.size()) - oldVertexCount;
    const std::int32_t indexShift = record.indexCount - oldIndexCount;
    for (std::size_t later = index + 1; later < store.records.size(); ++later) {
        store.records[later].baseVertex += vertexShift;
        store.records[later].firstIndex += indexShift;
    }
    store.sharedBounds[index] = boundsOf(data.vertices);
    ++store.generation;
    storeHierarchy(meshIndex, data);
    driver().updateGlobalVertexBuffer(store.vertices, store.indices, record.baseVertex,
                                      record.firstIndex);
}

void storeDetachedMesh(int& meshIndex, const VertexBufferData& data) {
    driver().updateDetachedMesh(meshIndex, data.vertices, data.indices);
    if (meshIndex < 0) return;
    MeshStore& store = meshes();
    const auto index = static_cast<std::size_t>(meshIndex);
    if (store.detachedBounds.size() <= index) store.detachedBounds.resize(index + 1);
    store.detachedBounds[index] = data.indices.empty() ? Aabb{} : boundsOf(data.vertices);
    ++store.generation;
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
    const std::vector<MeshRecord>& records = meshes().records;
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) return nullptr;
    return &records[static_cast<std::size_t>(index)];
}

std::size_t getMeshCount() {
    return meshes().records.size();
}

const Aabb* getMeshBounds(MeshSpace space, int index) {
    const MeshStore& store = meshes();
    const std::vector<Aabb>& bounds =
        space == MeshSpace::kShared ? store.sharedBounds : store.detachedBounds;
    if (index < 0 || static_cast<std::size_t>(index) >= bounds.size()) return nullptr;
    const Aabb& box = bounds[static_cast<std::size_t>(index)];
    return box.empty() ? nullptr : &box;
}

std::uint64_t getMeshGeneration() {
    return meshes().generation;
}

}  // namespace Tumbra::Renderer3D::Backend
