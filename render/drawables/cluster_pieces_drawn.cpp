#include "render/drawables/cluster_pieces_drawn.h"

#include <glm/gtc/matrix_transform.hpp>

#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/context/registry.h"
#include "render/drawables/drawable_lookups.h"
#include "render/drawables/drawable_state.h"
#include "scene/connections/membership.h"

namespace Tumbra::Renderer3D {

std::vector<DrawnCluster> drawnClusters(ecs::entity solver) {
    std::vector<DrawnCluster> clusters;
    for (ecs::entity cluster : Scene::findMembers(solver, TmArchetype::kCluster, false)) {
        const auto* meshes = TmRegistry.try_get<ClusterMeshIndexComponent>(cluster);
        const auto* pieces = TmRegistry.try_get<TmClusterPieces>(cluster);
        if (!meshes || !pieces || pieces->count == 0 || !visibleThisFrame(cluster)) continue;
        clusters.push_back({cluster, pieces, meshes, effectiveDisplayType(cluster, solver)});
    }
    return clusters;
}

std::vector<DrawnPiece> drawnPieces(const DrawnCluster& cluster, ecs::entity solver,
                                    const Math::Matrix4d& rest, bool wire) {
    const TmClusterPieces& pieces = *cluster.pieces;
    const std::vector<std::int32_t>& meshes =
        wire ? cluster.meshes->wireframeMeshIndices : cluster.meshes->solidMeshIndices;
    const std::vector<TmTransformComponent>* current =
        _getClusterTransformsForRender(solver, cluster.entity);
    const Math::Matrix4d scale = glm::scale(Math::Matrix4d(1.0), pieces.scale);
    std::vector<DrawnPiece> drawn;
    for (std::uint64_t i = 0; i < pieces.count; ++i) {
        if (i >= meshes.size() || meshes[i] < 0 || i >= pieces.matrices.size()) continue;
        const Math::Matrix4d& piece =
            current && i < current->size() ? (*current)[i].matrix : pieces.matrices[i];
        drawn.push_back({i, meshes[i], rest * piece * scale});
    }
    return drawn;
}

const std::vector<TmTransformComponent>* _getClusterTransformsForRender(ecs::entity solver,
                                                                        ecs::entity cluster) {
    auto* buffer = TmRegistry.try_get<TmOutputBufferComponent>(solver);
    if (!buffer || buffer->empty()) return nullptr;
    const TmOutputSample& sample = Sampler::at(*buffer, buffer->currentIndex);
    const auto found = sample.clusterTransforms.find(cluster);
    return found == sample.clusterTransforms.end() ? nullptr : &found->second.transforms;
}

}  // namespace Tumbra::Renderer3D
