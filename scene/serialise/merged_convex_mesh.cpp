#include "scene/serialise/merged_convex_mesh.h"

namespace Tumbra::Serialise {

MergedConvexMesh mergeConvexMeshes(const std::vector<TmConvexMeshComponent>& meshes) {
    MergedConvexMesh merged;
    std::uint32_t offset = 0;
    for (const TmConvexMeshComponent& mesh : meshes) {
        merged.vertices.insert(merged.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        for (std::uint32_t index : mesh.indices) merged.indices.push_back(index + offset);
        offset += static_cast<std::uint32_t>(mesh.vertices.size());
    }
    return merged;
}

}  // namespace Tumbra::Serialise
