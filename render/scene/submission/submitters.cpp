#include "render/scene/submission/submitters.h"

#include "core/buffers/sampler.h"
#include "core/components/cluster_pieces.h"
#include "core/components/color_component.h"
#include "core/components/drawable_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/mesh_index_components.h"
#include "core/components/rest_component.h"
#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/backend/render_lists.h"
#include "render/drawables/contact_drawables.h"
#include "render/drawables/drawable_colors.h"
#include "render/drawables/end_effector_drawables.h"
#include "render/drawables/ghost_drawables.h"
#include "render/drawables/glue_drawables.h"
#include "render/drawables/immediate_flush.h"
#include "render/drawables/inertia_drawables.h"
#include "render/drawables/outline_drawables.h"
#include "render/drawables/pin_drawables.h"
#include "render/drawables/scene_scale_drawable.h"
#include "render/drawables/trail_drawables.h"
#include "render/drawables/trajectory_drawables.h"
#include "render/scene/meshes/drawable_meshes.h"
#include "scene/connections/membership.h"

namespace Tumbra::Renderer3D {

namespace {

/// The body's display type, or the solver's when the body's is Default.
TmDisplayType effectiveDisplayType(ecs::entity body, ecs::entity solver) {
    const auto* own = TmRegistry.try_get<TmDrawableComponent>(body);
    const auto* inherited = TmRegistry.try_get<TmDrawableComponent>(solver);
    const TmDisplayType type = own ? own->displayType : TmDisplayType::kDefault;
    return type == TmDisplayType::kDefault && inherited ? inherited->displayType : type;
}

/// Whether the body has meshes and is visible this frame.
const SolidMeshIndexComponent* drawnMeshes(ecs::entity body) {
    const auto* drawable = TmRegistry.try_get<TmRenderDrawableComponent>(body);
    if (!drawable || !drawable->visible) return nullptr;
    return TmRegistry.try_get<SolidMeshIndexComponent>(body);
}

TmColor bodyColor(ecs::entity body) {
    const auto* color = TmRegistry.try_get<TmColorComponent>(body);
    return color ? color->color1 : TmColor{0.5f, 0.5f, 0.5f, 1.0f};
}

Math::Matrix4d restOf(ecs::entity solver) {
    const auto* rest = TmRegistry.try_get<TmRestComponent>(solver);
    return rest ? rest->matrix : Math::Matrix4d(1.0);
}

/// The body's item at rest x transform with its colour.
RenderItem bodyItem(ecs::entity body, const TmTransformComponent& transform,
                    const Math::Matrix4d& rest) {
    RenderItem item;
    item.modelMatrix = rest * transform.matrix;
    item.normalMatrix = Math::transpose(Math::inverse(item.modelMatrix));
    item.color = bodyColor(body);
    item.entity = body;
    return item;
}

/// Each drawn piece of the solver's visible clusters whose effective display
/// type is Wire (`wire`) or is not: an item with the piece's mesh of that
/// kind, placed at rest x piece transform x the cluster's scale, in the
/// piece's colour, handed to `add` with the piece's colours.
template <typename Add>
void forEachClusterPiece(ecs::entity solver, bool wire, Add add) {
    const Math::Matrix4d rest = restOf(solver);
    for (ecs::entity cluster : Scene::findMembers(solver, TmArchetype::kCluster, false)) {
        const auto* meshes = TmRegistry.try_get<ClusterMeshIndexComponent>(cluster);
        const auto* drawable = TmRegistry.try_get<TmRenderDrawableComponent>(cluster);
        const auto* pieces = TmRegistry.try_get<TmClusterPieces>(cluster);
        if (!meshes || !drawable || !drawable->visible || !pieces || pieces->count == 0 ||
            (effectiveDisplayType(cluster, solver) == TmDisplayType::kWire) != wire)
            continue;
        const std::vector<std::int32_t>& indices =
            wire ? meshes->wireframeMeshIndices : meshes->solidMeshIndices;
        const std::vector<TmTransformComponent>* current =
            _getClusterTransformsForRender(solver, cluster);
        const Math::Matrix4d scale = glm::scale(Math::Matrix4d(1.0), pieces->scale);
        for (std::uint64_t i = 0; i < pieces->count; ++i) {
            if (i >= indices.size() || indices[i] < 0 || i >= pieces->matrices.size()) continue;
            const Math::Matrix4d& transform =
                current && i < current->size() ? (*current)[i].matrix : pieces->matrices[i];
            const DrawableColors colors = _computeClusterColor(cluster, solver, *pieces, i);
            RenderItem item;
            item.meshIndex = indices[i];
            item.modelMatrix = rest * transform * scale;
            item.normalMatrix = Math::transpose(Math::inverse(item.modelMatrix));
            item.color = colors.color;
            item.entity = cluster;
            add(item, colors, i);
        }
    }
}

}  // namespace

const std::vector<TmTransformComponent>* _getClusterTransformsForRender(ecs::entity solver,
                                                                        ecs::entity cluster) {
    auto* output = TmRegistry.try_get<TmOutputBufferComponent>(solver);
    if (!output || output->empty()) return nullptr;
    const TmOutputSample& sample = Sampler::at(*output, output->currentIndex);
    const auto found = sample.clusterTransforms.find(cluster);
    return found == sample.clusterTransforms.end() ? nullptr : &found->second.transforms;
}

void submitShaded(const Transforms& output, ecs::entity solver) {
    if (TmGlobals->get<TmRenderStateComponent>().displayStyle !=
        TmRenderStateComponent::DisplayStyle::kDisplayShaded)
        return;
    const Math::Matrix4d rest = restOf(solver);
    for (const auto& [body, transform] : output) {
        const SolidMeshIndexComponent* meshes = drawnMeshes(body);
        if (!meshes || effectiveDisplayType(body, solver) == TmDisplayType::kWire) continue;
        RenderItem item = bodyItem(body, transform, rest);
        item.meshIndex = meshes->solidMeshIndex;
        Backend::addShaded(item);
    }
    forEachClusterPiece(
        solver, false, [&](RenderItem& item, const DrawableColors& colors, std::uint64_t piece) {
            const TmClusterPieces& pieces = TmRegistry.get<TmClusterPieces>(item.entity);
            if (piece < pieces.bounds.size()) {
                const TmBoundingBox& box = pieces.bounds[piece];
                item.boundsMin = {float(box.minPos.x), float(box.minPos.y), float(box.minPos.z)};
                item.boundsMax = {float(box.maxPos.x), float(box.maxPos.y), float(box.maxPos.z)};
            }
            item.lit = colors.lit;
            Backend::addShaded(item);
        });
}

void submitWireframe(const Transforms& output, ecs::entity solver) {
    const Math::Matrix4d rest = restOf(solver);
    for (const auto& [body, transform] : output) {
        const SolidMeshIndexComponent* meshes = drawnMeshes(body);
        if (!meshes || TmRegistry.all_of<TmSolverComponent>(body) ||
            effectiveDisplayType(body, solver) != TmDisplayType::kWire)
            continue;
        RenderItem item = bodyItem(body, transform, rest);
        item.meshIndex = meshes->wireframeMeshIndex;
        item.primitiveMode = TmPrimitiveMode::kLines;
        Backend::addWireframe(item);
    }
    forEachClusterPiece(solver, true, [](RenderItem& item, const DrawableColors&, std::uint64_t) {
        item.primitiveMode = TmPrimitiveMode::kLines;
        Backend::addWireframe(item);
    });
}

SceneSubmitters defaultSceneSubmitters() {
    // The drawables not built yet submit nothing.
    SceneSubmitters table;
    table.updateLimitMeshes = [](const Transforms&) {};
    table.updateShadedMeshes = updateShadedMeshes;
    table.submitInertia = submitInertia;
    table.submitGhosting = submitGhosting;
    table.submitShaded = submitShaded;
    table.submitWireframe = submitWireframe;
    table.submitOutline = submitOutline;
    table.submitAnimationOutline = [](const Transforms&) {};
    table.submitAnimationShaded = [](const Transforms&) {};
    table.submitPins = submitPins;
    table.submitClusterConstraints = submitClusterConstraints;
    table.updateTrajectoryMeshes = updateTrajectoryMeshes;
    table.submitTrajectories = submitTrajectories;
    table.submitSceneScale = submitSceneScale;
    table.submitNoteAnimTrails = submitNoteAnimTrails;
    table.submitEndEffectors = submitEndEffectors;
    table.submitContacts = submitContacts;
    table.submitLimits = [](const Transforms&, ecs::entity) {};
    table.submitImmediate = submitImmediate;
    return table;
}

SceneSubmitters& sceneSubmitters() {
    static SceneSubmitters table = defaultSceneSubmitters();
    return table;
}

}  // namespace Tumbra::Renderer3D
