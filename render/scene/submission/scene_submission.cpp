#include "render/scene/submission/scene_submission.h"

#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/change_flags.h"
#include "core/components/color_component.h"
#include "core/components/culled_component.h"
#include "core/components/debug_drawable_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/mesh_index_components.h"
#include "core/components/rest_component.h"
#include "core/components/solver_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/components/transform_component.h"
#include "core/context/application_selection.h"
#include "core/context/context_state.h"
#include "core/context/linear_unit.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/backend/frame.h"
#include "render/backend/render_lists.h"
#include "render/backend/viewport_drawables.h"
#include "render/scene/meshes/drawable_meshes.h"
#include "render/scene/submission/submitters.h"
#include "scene/connections/membership.h"
#include "scene/states/entity_state.h"

namespace Tumbra::Renderer3D {

namespace {

using DisplayStyle = TmRenderStateComponent::DisplayStyle;

constexpr std::uint32_t kContactMask = 29;

/// 1 / (scene scale / centimetres per unit).
float drawScaleOf(ecs::entity solver) {
    const auto* settings = TmRegistry.try_get<TmSolverComponent>(solver);
    const float sceneScale = settings ? settings->sceneScale : 1.0f;
    return 1.0f / (sceneScale / TmGlobals->get<TmLinearUnit>().centimetersPerUnit);
}

bool drawableChanged(ecs::entity entity) {
    const auto* changed = TmRegistry.try_get<TmDrawableChangedComponent>(entity);
    return changed && changed->value;
}

void clearDrawableChanged(ecs::entity entity) {
    if (TmRegistry.all_of<TmDrawableChangedComponent>(entity))
        TmRegistry.patch<TmDrawableChangedComponent>(
            entity, [](TmDrawableChangedComponent& changed) { changed.value = false; });
}

/// What the solver passes on to its members.
struct SolverDrawing {
    bool changed = false;
    bool selected = false;
    TmDisplayType displayType = TmDisplayType::kDefault;
    bool limitsWhenSelected = false;
};

SolverDrawing solverDrawing(ecs::entity solver) {
    SolverDrawing drawing;
    drawing.changed = drawableChanged(solver);
    if (const auto* drawable = TmRegistry.try_get<TmDrawableComponent>(solver)) {
        drawing.selected = drawable->flag;
        drawing.displayType = drawable->displayType;
    }
    const auto* settings = TmRegistry.try_get<TmSolverDrawableComponent>(solver);
    drawing.limitsWhenSelected = settings && settings->drawLimits == TmDrawLimits::kSelected;
    return drawing;
}

/// The flags of one member; false for a member the consolidation skips.
void consolidate(ecs::entity member, const SolverDrawing& solver, TmRenderDrawableComponent& flags,
                 bool body) {
    const auto* drawable = TmRegistry.try_get<TmDrawableComponent>(member);
    flags.changed = drawableChanged(member) || solver.changed;
    flags.selected = solver.selected || (drawable && drawable->flag);
    const TmDisplayType own = drawable ? drawable->displayType : TmDisplayType::kDefault;
    flags.displayType = own == TmDisplayType::kDefault ? solver.displayType : own;
    flags.visible = flags.displayType != TmDisplayType::kOff && (!drawable || drawable->visible);
    if (body && TmRegistry.all_of<TmLimitDrawableComponent>(member))
        flags.drawLimitsWhenSelected = solver.limitsWhenSelected;
    if (const auto* mesh = TmRegistry.try_get<TmMeshChangedComponent>(member))
        flags.changed = flags.changed || mesh->render;
    if (body && flags.visible && TmRegistry.all_of<TmCulledComponent>(member))
        flags.visible = false;
    clearDrawableChanged(member);
}

bool submittable(ecs::entity member) {
    return !Scene::isRemoved(member) && Scene::isEnabled(member);
}

}  // namespace

void consolidateRenderDrawables(ecs::entity solver) {
    const SolverDrawing drawing = solverDrawing(solver);
    for (ecs::entity member :
         Scene::findMembers(solver, TmArchetype::kMarker | TmArchetype::kPiece, false)) {
        if (!submittable(member)) continue;
        auto& flags = TmRegistry.all_of<TmRenderDrawableComponent>(member)
                          ? TmRegistry.get<TmRenderDrawableComponent>(member)
                          : TmRegistry.emplace<TmRenderDrawableComponent>(member);
        consolidate(member, drawing, flags, true);
    }
    for (ecs::entity cluster : Scene::findMembers(solver, TmArchetype::kCluster, false)) {
        auto* flags = TmRegistry.try_get<TmRenderDrawableComponent>(cluster);
        if (flags && submittable(cluster)) consolidate(cluster, drawing, *flags, false);
    }
}

TmStatus submitScene(ecs::entity solver) {
    if (!Scene::isEnabled(solver)) return TmStatus::kDisabled;
    const auto* drawable = TmRegistry.try_get<TmDrawableComponent>(solver);
    if (drawable && !drawable->visible) return TmStatus::kSuccess;
    auto* animationBuffer = TmRegistry.try_get<TmAnimationBufferComponent>(solver);
    auto* simulationBuffer = TmRegistry.try_get<TmSimulationBufferComponent>(solver);
    auto* outputBuffer = TmRegistry.try_get<TmOutputBufferComponent>(solver);
    if (!animationBuffer || !simulationBuffer || !outputBuffer || animationBuffer->empty() ||
        simulationBuffer->empty() || outputBuffer->empty())
        return TmStatus::kUninitialised;

    const TmSimulationSample& simulation =
        Sampler::at(*simulationBuffer, simulationBuffer->currentIndex);
    const TmOutputSample& output = Sampler::at(*outputBuffer, outputBuffer->currentIndex);
    const TmAnimationSample& animation =
        Sampler::at(*animationBuffer, animationBuffer->currentIndex);
    consolidateRenderDrawables(solver);
    const Render::ViewportDrawables flags = Render::consolidateViewportDrawables(solver);

    const auto* restComponent = TmRegistry.try_get<TmRestComponent>(solver);
    const Math::Matrix4d rest = restComponent ? restComponent->matrix : Math::Matrix4d(1.0);
    const float drawScale = drawScaleOf(solver);
    SceneSubmitters& submit = sceneSubmitters();
    auto* rebuild = TmRegistry.try_get<TmSceneRenderComponent>(solver);
    if (rebuild && rebuild->value) {
        submit.updateLimitMeshes(output.transforms);
        submit.updateShadedMeshes(solver);
    }
    if (flags.inertia) submit.submitInertia(simulation);
    if (flags.ghosts) submit.submitGhosting(*outputBuffer, rest, solver);
    if (flags.markers) {
        submit.submitShaded(output.transforms, solver);
        submit.submitWireframe(output.transforms, solver);
        submit.submitOutline(output.transforms, solver);
    }
    if (flags.animationOutline) {
        submit.submitAnimationOutline(animation.transforms);
        if (flags.animationShaded) submit.submitAnimationShaded(animation.transforms);
    }
    if (flags.constraints) {
        submit.submitPins(animation, simulation, rest, solver);
        submit.submitClusterConstraints(solver, drawScale);
    }
    if (flags.trajectories) {
        submit.updateTrajectoryMeshes(solver, *simulationBuffer);
        submit.submitTrajectories(solver);
    }
    const TmMode mode = Scene::getMode();
    if (TmGlobals->get<TmManipulator>().active) {
        if (mode == TmMode::kSceneScaleMode) submit.submitSceneScale(drawScale);
        if (mode == TmMode::kPerformanceMode) submit.submitNoteAnimTrails(solver);
    }
    submit.submitEndEffectors(animation);
    if (TmGlobals->get<TmRenderStateComponent>().displayStyle == DisplayStyle::kDisplayWireFrame) {
        if (flags.contacts) {
            const auto* settings = TmRegistry.try_get<TmSolverComponent>(solver);
            submit.submitContacts(simulation, drawScale, settings ? settings->substeps : 1u,
                                  kContactMask);
        }
        if (flags.limits && TmGlobals->get<TmApplicationSelection>().entities.empty())
            submit.submitLimits(output.transforms, solver);
    } else if (mode == TmMode::kLimitMode) {
        submit.submitLimits(output.transforms, solver);
    }
    submit.submitImmediate(rest);
    if (rebuild) rebuild->value = false;
    return TmStatus::kSuccess;
}

void submitUser() {
    TmRegistry.storage<TmDebugDrawableComponent>().each(
        [](ecs::entity entity, TmDebugDrawableComponent&) {
            updateMesh(entity);
            const auto* flags = TmRegistry.try_get<TmRenderDrawableComponent>(entity);
            const auto* drawable = TmRegistry.try_get<TmDrawableComponent>(entity);
            if (!flags || !flags->visible || !drawable || !drawable->visible ||
                drawable->displayType == TmDisplayType::kWire)
                return;
            RenderItem item;
            if (const auto* meshes = TmRegistry.try_get<SolidMeshIndexComponent>(entity))
                item.meshIndex = meshes->solidMeshIndex;
            if (const auto* transform = TmRegistry.try_get<TmTransformComponent>(entity))
                item.modelMatrix = transform->matrix;
            if (const auto* color = TmRegistry.try_get<TmColorComponent>(entity))
                item.color = color->value;
            item.entity = entity;
            Backend::addShaded(item);
        });
}

TmStatus renderTest() {
    submitUser();
    SceneSubmitters& submit = sceneSubmitters();
    submit.submitSceneScale(1.0f);
    submit.submitImmediate(Math::Matrix4d(1.0));
    Backend::renderFrame();
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Renderer3D
