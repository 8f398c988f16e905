#include "render/scene/submission/submitters.h"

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

}  // namespace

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
