#include "render/drawables/shaded_drawables.h"

#include <glm/gtc/matrix_transform.hpp>

#include "core/components/geometry_description_component.h"
#include "core/components/mesh_index_components.h"
#include "core/components/rigid_component.h"
#include "core/components/tapered_capsule_component.h"
#include "core/context/live_manipulator.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/backend/immediate/immediate.h"
#include "render/backend/render_lists.h"
#include "render/drawables/body_items.h"
#include "render/drawables/cluster_pieces_drawn.h"
#include "render/drawables/drawable_colors.h"
#include "render/drawables/drawable_lookups.h"
#include "render/drawables/drawable_state.h"
#include "render/util2d/px.h"

namespace Tumbra::Renderer3D {

namespace {

constexpr TmColor kAnimationGrey{0.3f, 0.3f, 0.3f, 1.0f};
constexpr double kAnimationScale = 1.0001;

bool shadedFrame() {
    if (TmGlobals->get<TmRenderStateComponent>().displayStyle !=
        TmRenderStateComponent::DisplayStyle::kDisplayShaded)
        return false;
    const auto& live = TmGlobals->get<TmLiveManipulator>();
    return !(_liveOrPerformanceMode() && (live.transferOnRelease || live.keyframeOnRelease));
}

bool taperedCapsule(ecs::entity body) {
    const auto* shape = TmRegistry.try_get<TmGeometryDescriptionComponent>(body);
    return shape && shape->type == TmGeometryType::kTaperedCapsule;
}

void submitBodies(const TmEntityMap<TmTransformComponent>& output, ecs::entity solver,
                  const Math::Matrix4d& rest) {
    for (const auto& [body, transform] : output) {
        if (!visibleThisFrame(body)) continue;
        const ShadedRule rule = shadedRule(effectiveDisplayType(body, solver));
        if (!rule.shaded) continue;
        const DrawableColors colors = _computeColor(body, solver);
        if (taperedCapsule(body)) {
            renderTaperedCapsule(body, transform.matrix, colors.color);
            continue;
        }
        const auto* meshes = TmRegistry.try_get<SolidMeshIndexComponent>(body);
        if (!meshes) continue;
        RenderItem item = bodyItem(body, meshes->solidMeshIndex, rest * transform.matrix,
                                   TmPrimitiveMode::kTriangles);
        item.lit = rule.lit && colors.lit;
        item.thirdMatrix = rest * transform.previousMatrix;
        item.color = colors.color;
        Backend::addShaded(item);
    }
}

/// The piece's box in its mesh's own space, which the culling places by the
/// item's model; left empty (the mesh's bounds) when the piece has none.
void setPieceBounds(RenderItem& item, const TmClusterPieces& pieces, std::uint64_t index) {
    if (index >= pieces.bounds.size()) return;
    const TmBoundingBox& box = pieces.bounds[index];
    for (int axis = 0; axis < 3; ++axis) {
        item.boundsMin[axis] = float(box.minPos[axis]);
        item.boundsMax[axis] = float(box.maxPos[axis]);
    }
}

void submitClusters(ecs::entity solver, const Math::Matrix4d& rest) {
    for (const DrawnCluster& cluster : drawnClusters(solver)) {
        const ShadedRule rule = shadedRule(cluster.displayType);
        if (!rule.shaded) continue;
        for (const DrawnPiece& piece : drawnPieces(cluster, solver, rest, false)) {
            const DrawableColors colors =
                _computeClusterColor(cluster.entity, solver, *cluster.pieces, piece.index);
            RenderItem item =
                bodyItem(cluster.entity, piece.meshIndex, piece.model, TmPrimitiveMode::kTriangles);
            item.lit = rule.lit && colors.lit;
            item.color = colors.color;
            setPieceBounds(item, *cluster.pieces, piece.index);
            Backend::addShaded(item);
        }
    }
}

/// Scales by 1.0001 about the camera position.
Math::Matrix4d behindFromCamera() {
    const Math::Vector3d camera(TmGlobals->get<TmRenderStateComponent>().viewInverseMatrix[3]);
    Math::Matrix4d m = glm::translate(Math::Matrix4d(1.0), camera);
    m = glm::scale(m, Math::Vector3d(kAnimationScale));
    return glm::translate(m, -camera);
}

}  // namespace

void submitShaded(const TmEntityMap<TmTransformComponent>& output, ecs::entity solver) {
    if (!shadedFrame()) return;
    const Math::Matrix4d rest = solverRest(solver);
    submitBodies(output, solver, rest);
    submitClusters(solver, rest);
}

void submitAnimationShaded(const TmEntityMap<TmTransformComponent>& animation) {
    const Math::Matrix4d behind = behindFromCamera();
    const float thick = Util2D::px(2);
    for (const auto& [body, transform] : animation) {
        const auto* rigid = TmRegistry.try_get<TmRigidComponent>(body);
        const auto* meshes = TmRegistry.try_get<SolidMeshIndexComponent>(body);
        if (!rigid || rigid->kinematic || !meshes) continue;
        RenderItem item = bodyItem(body, meshes->solidMeshIndex, behind * transform.matrix,
                                   TmPrimitiveMode::kLines);
        item.lineThickness = thick;
        item.color = kAnimationGrey;
        Backend::addShaded(item);
    }
}

void renderTaperedCapsule(ecs::entity entity, const Math::Matrix4d& matrix, const TmColor& color) {
    const auto* capsule = TmRegistry.try_get<TmTaperedCapsuleComponent>(entity);
    if (!capsule) return;
    const TmColor inner = TmColor::fromHsv({0.0f, 0.0f, color.toHsv().value * 0.4f});
    const std::size_t last = capsule->points.size() - 1;
    for (std::size_t k = 0; k < capsule->points.size(); ++k) {
        const TmTaperedPoint& point = capsule->points[k];
        Immediate::setColor(k == 0 || k == last ? color : inner);
        Immediate::SphereShaded(Math::Vector3d(matrix * Math::Vector4d(point.position, 1.0)),
                                float(point.radius));
    }
}

}  // namespace Tumbra::Renderer3D
