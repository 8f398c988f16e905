#include "render/drawables/outline_drawables.h"

#include <cstdint>

#include <spdlog/spdlog.h>

#include "core/components/mesh_index_components.h"
#include "core/components/rigid_component.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/shared/archetype_component.h"
#include "render/backend/render_lists.h"
#include "render/drawables/body_items.h"
#include "render/drawables/cluster_pieces_drawn.h"
#include "render/drawables/drawable_colors.h"
#include "render/drawables/drawable_lookups.h"
#include "render/drawables/drawable_state.h"
#include "render/util2d/px.h"
#include "scene/connections/member_caches.h"
#include "scene/entities/current_scene.h"
#include "scene/selection/selection_set.h"
#include "scene/transforms/buffer_matrices.h"

namespace Tumbra::Renderer3D {

namespace {

constexpr TmColor kAnimationGrey{0.3f, 0.3f, 0.3f, 1.0f};

/// What every outline of one solver's submission shares.
struct OutlineFrame {
    bool wireframeStyle = false;
    bool live = false;
    bool solverSelected = false;
    ecs::entity hovered{ecs::null};
    Math::Matrix4d rest{1.0};
    float thick = 0.0f;
    float thin = 0.0f;
};

OutlineFrame outlineFrame(ecs::entity solver) {
    OutlineFrame frame;
    frame.wireframeStyle = TmGlobals->get<TmRenderStateComponent>().displayStyle ==
                           TmRenderStateComponent::DisplayStyle::kDisplayWireFrame;
    frame.live = liveFlag();
    frame.solverSelected = selectedFlag(solver);
    frame.hovered = TmGlobals->get<TmManipulator>().hovered;
    frame.rest = solverRest(solver);
    frame.thick = Util2D::px(2);
    frame.thin = Util2D::px(1);
    return frame;
}

bool leadOrActive(TmSelectionState state) {
    return state == TmSelectionState::kLead || state == TmSelectionState::kActive;
}

void submitMarkers(const TmEntityMap<TmTransformComponent>& output, ecs::entity solver,
                   const OutlineFrame& frame) {
    for (const auto& [body, transform] : output) {
        const SolidMeshIndexComponent* meshes = visibleMeshes(body);
        const TmDisplayType type = effectiveDisplayType(body, solver);
        if (!meshes || type == TmDisplayType::kWire) continue;
        const auto* group = TmRegistry.try_get<TmGroupComponent>(body);
        bool selected = (group && selectedFlag(group->entity)) || selectedFlag(body);
        if (!selected) {
            selected = frame.solverSelected;
            if (!frame.wireframeStyle && type != kOutlined && !frame.live && !selected) continue;
        }
        RenderItem item = bodyItem(body, meshes->solidMeshIndex, frame.rest * transform.matrix,
                                   TmPrimitiveMode::kLines);
        item.color = _computeColor(body, solver).outlineColor;
        const TmSelectionState state = Scene::getSelectionState(body);
        const bool hovered = body == frame.hovered;
        item.layer = selected ? TmRenderLayer::kFront : TmRenderLayer::kInside;
        item.lineThickness = selected || hovered || leadOrActive(state) ? frame.thick : frame.thin;
        if (state == TmSelectionState::kLead || hovered || frame.wireframeStyle)
            Backend::addOutline(item);
        else
            Backend::addToCombinedOutline(item);
    }
}

void submitClusters(ecs::entity solver, const OutlineFrame& frame) {
    for (const DrawnCluster& cluster : drawnClusters(solver)) {
        if (cluster.displayType == TmDisplayType::kWire) continue;
        const bool selected = selectedFlag(cluster.entity) || frame.solverSelected;
        if (!frame.wireframeStyle && cluster.displayType != kOutlined && !frame.live && !selected)
            continue;
        const bool thick = selected || cluster.entity == frame.hovered ||
                           leadOrActive(Scene::getSelectionState(cluster.entity));
        for (const DrawnPiece& piece : drawnPieces(cluster, solver, frame.rest, false)) {
            RenderItem item =
                bodyItem(cluster.entity, piece.meshIndex, piece.model, TmPrimitiveMode::kLines);
            item.color = _computeClusterColor(cluster.entity, solver, *cluster.pieces, piece.index)
                             .outlineColor;
            item.layer = selected ? TmRenderLayer::kFront : TmRenderLayer::kInside;
            item.lineThickness = thick ? frame.thick : frame.thin;
            if (frame.wireframeStyle)
                Backend::addOutline(item);
            else
                Backend::addToCombinedOutline(item);
        }
    }
}

}  // namespace

void submitOutline(const TmEntityMap<TmTransformComponent>& output, ecs::entity solver) {
    const OutlineFrame frame = outlineFrame(solver);
    submitMarkers(output, solver, frame);
    submitClusters(solver, frame);
}

void submitAnimationOutline(const TmEntityMap<TmTransformComponent>& animation) {
    const float thick = Util2D::px(2);
    for (const auto& [body, transform] : animation) {
        const auto* rigid = TmRegistry.try_get<TmRigidComponent>(body);
        const auto* meshes = TmRegistry.try_get<SolidMeshIndexComponent>(body);
        if (!rigid || rigid->kinematic || !meshes) continue;
        RenderItem item =
            bodyItem(body, meshes->solidMeshIndex, transform.matrix, TmPrimitiveMode::kLines);
        item.color = kAnimationGrey;
        item.lineThickness = thick;
        Backend::addToCombinedOutline(item);
    }
}

TmStatus addOutline(ecs::entity entity, const TmColor& color, double thickness) {
    const std::vector<ecs::entity> scenes = Scene::getScenes(entity);
    if (scenes.empty()) return TmStatus::kSceneError;
    if (scenes.size() > 1)
        spdlog::warn("{} part of multiple scenes, undefined", std::uint32_t(entity));
    const ecs::entity scene = scenes.front();
    if (scene != TmArchetype::kSolver) return TmStatus::kSceneError;
    TmStatus status = TmStatus::kSuccess;
    const Math::Matrix4d matrix = Scene::outputMatrix(entity, scene, &status);
    if (status != TmStatus::kSuccess) return status;
    const auto* meshes = TmRegistry.try_get<SolidMeshIndexComponent>(entity);
    RenderItem item = bodyItem(entity, meshes ? meshes->solidMeshIndex : -1,
                               solverRest(scene) * matrix, TmPrimitiveMode::kLines);
    item.color = color;
    item.lineThickness = float(thickness);
    Backend::addOutline(item);
    return TmStatus::kSuccess;
}

TmStatus addHighlight(ecs::entity, const TmColor&) {
    spdlog::warn("Renderer3D::addHighlight is not yet implemented");
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Renderer3D
