#include "render/drawables/wireframe_drawables.h"

#include "core/components/mesh_index_components.h"
#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "render/backend/render_lists.h"
#include "render/drawables/body_items.h"
#include "render/drawables/cluster_pieces_drawn.h"
#include "render/drawables/drawable_colors.h"
#include "render/drawables/drawable_lookups.h"
#include "render/drawables/drawable_state.h"

namespace Tumbra::Renderer3D {

void submitWireframe(const TmEntityMap<TmTransformComponent>& output, ecs::entity solver) {
    const Math::Matrix4d rest = solverRest(solver);
    for (const auto& [body, transform] : output) {
        const SolidMeshIndexComponent* meshes = visibleMeshes(body);
        if (!meshes || TmRegistry.all_of<TmSolverComponent>(body) ||
            effectiveDisplayType(body, solver) != TmDisplayType::kWire)
            continue;
        RenderItem item = bodyItem(body, meshes->wireframeMeshIndex, rest * transform.matrix,
                                   TmPrimitiveMode::kLines);
        item.color = _computeColor(body, solver).color;
        Backend::addWireframe(item);
    }
    for (const DrawnCluster& cluster : drawnClusters(solver)) {
        if (cluster.displayType != TmDisplayType::kWire) continue;
        for (const DrawnPiece& piece : drawnPieces(cluster, solver, rest, true)) {
            RenderItem item =
                bodyItem(cluster.entity, piece.meshIndex, piece.model, TmPrimitiveMode::kLines);
            item.color =
                _computeClusterColor(cluster.entity, solver, *cluster.pieces, piece.index).color;
            Backend::addWireframe(item);
        }
    }
}

}  // namespace Tumbra::Renderer3D
