#include "interface/renderer5d/renderer5d.h"

#include <fmt/ostream.h>
#include <spdlog/spdlog.h>

#include <ostream>
#include <vector>

#include "core/components/change_flags.h"
#include "core/components/color_component.h"
#include "core/components/convex_mesh_component.h"
#include "core/components/debug_drawable_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/scale_component.h"
#include "core/components/transform_component.h"
#include "core/context/application_state.h"
#include "core/context/context_state.h"
#include "core/context/manipulator_state.h"
#include "core/context/name_component.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/events/events.h"
#include "core/events/manipulator_events.h"
#include "core/events/render_events.h"
#include "core/logging/enum_printers.h"
#include "core/logging/output_streams.h"
#include "core/options/option_cache.h"
#include "interface/renderer2d/renderer2d.h"
#include "render/scene/camera_easing.h"
#include "render/scene/drawable.h"
#include "render/scene/drawn_scenes.h"
#include "render/scene/submission/scene_submission.h"
#include "render/scene/viewport_state.h"
#include "scene/entities/defaults.h"
#include "scene/entities/entity_printer.h"
#include "simulation/manipulator/manipulator_system.h"

namespace Tumbra::Renderer5D {

namespace {

// The start-up state of the render entry points, process-wide and outside
// the registry: it survives TmRenderDestroy, and the test item is made once.
TmStatus gRenderer2DStatus = TmStatus::kFailure;
TmStatus gRenderer3DStatus = TmStatus::kFailure;
ecs::entity gRenderTestEntity{ecs::null};
bool gTestItemCreated = false;
/// Installed once by start-up, from the layer above.
DrawScript gDrawScript = nullptr;

constexpr double kTestItemScale = 10.0;

using DrawAPI = TmRenderStateComponent::DrawAPI;

/// The DrawAPI the option "preferredRenderer" names; kNone for a value that
/// names none (its items 2 and 7 have no DrawAPI).
DrawAPI preferredApi() {
    switch (const std::int32_t value = TmGlobals->get<TmOptionCache>().preferredRenderer) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
        return DrawAPI(value);
    default:
        return DrawAPI::kNone;
    }
}

bool manipulatorActive() {
    return TmGlobals->get<TmManipulator>().active;
}

void submit3D(ecs::entity scene) {
    if (!Renderer3D::visibleIn3D(scene)) return;
    const TmStatus status = Renderer3D::submitScene(scene);
    if (status == TmStatus::kSuccess) {
        if (TmRegistry.all_of<TmDrawableChangedComponent>(scene))
            TmRegistry.patch<TmDrawableChangedComponent>(
                scene, [](TmDrawableChangedComponent& changed) { changed.value = false; });
    } else if (status == TmStatus::kDisabled) {
        *_TmDebug() << "3D rendering of " << scene << " failed"
                    << "  - due to solver being disabled" << '\n';
    } else if (status == TmStatus::kUninitialised) {
        *_TmDebug() << "3D rendering of " << scene << " failed"
                    << " - due to buffers not being initalised" << '\n';
    }
}

void createTestItem() {
    const ecs::entity item = TmRegistry.create();
    gRenderTestEntity = item;
    TmRegistry.emplace<TmDebugDrawableComponent>(item, true);
    TmRegistry.emplace<TmDrawableComponent>(item);
    TmRegistry.emplace<TmRenderDrawableComponent>(item, true, true, false, false,
                                                  TmDisplayType::kDefault);
    TmRegistry.emplace<TmMeshChangedComponent>(item, false, false);
    TmRegistry.emplace<TmTransformComponent>(item);
    TmRegistry.emplace<TmColorComponent>(item);
    TmScaleComponent scale;
    scale.value = scale.absolute = Math::Vector3d(kTestItemScale);
    scale.matrix = glm::scale(Math::Matrix4d(1.0), Math::Vector3d(kTestItemScale));
    TmRegistry.emplace<TmScaleComponent>(item, scale);
    TmRegistry.emplace<std::vector<TmConvexMeshComponent>>(item);
    TmGeometryDescriptionComponent shape;
    shape.type = TmGeometryType::kBox;
    TmRegistry.emplace<TmGeometryDescriptionComponent>(item, shape);
    TmRegistry.emplace<TmNameComponent>(item, TmNameComponent{"tmTestItem", {}, {}});
}

}  // namespace

void setDrawScript(DrawScript draw) {
    gDrawScript = draw;
}

TmStatus init(void* host) {
    if (gRenderer2DStatus == TmStatus::kSuccess || gRenderer3DStatus == TmStatus::kSuccess)
        return TmStatus::kFailure;
    // Until a script chose a graphics interface, the preferred one serves.
    DrawAPI& api = TmGlobals->get<TmRenderStateComponent>().api;
    if (api == DrawAPI::kNone) api = preferredApi();
    gRenderer2DStatus = Renderer2D::init(host);
    if (gRenderer2DStatus != TmStatus::kSuccess) {
        spdlog::warn("Renderer2D::init() failed: {}", fmt::streamed(gRenderer2DStatus));
        return TmStatus::kFailure;
    }
    gRenderer3DStatus = Renderer3D::init(host);
    if (gRenderer3DStatus != TmStatus::kSuccess) {
        spdlog::warn("Renderer3D::init() failed: {}", fmt::streamed(gRenderer3DStatus));
        return TmStatus::kFailure;
    }
    return TmStatus::kSuccess;
}

TmStatus destroy() {
    if (gRenderer2DStatus == TmStatus::kSuccess) (void)Renderer2D::destroy();
    if (gRenderer3DStatus == TmStatus::kSuccess) (void)Renderer3D::destroy();
    gRenderer2DStatus = gRenderer3DStatus = TmStatus::kFailure;
    if (gRenderTestEntity != ecs::null && TmRegistry.valid(gRenderTestEntity))
        TmRegistry.destroy(gRenderTestEntity);
    return TmStatus::kSuccess;
}

TmStatus renderBegin(bool) {
    TmEmit<TmPreRenderEvent>();
    const bool wasActive = manipulatorActive();
    TmFlush<TmManipulatorActiveEvent>();
    const bool active = manipulatorActive();
    if (active != wasActive)
        (void)(active ? ManipulatorSystem::onEntered() : ManipulatorSystem::onExited());
    (void)Scene::setContextState(TmContextState::kRendering);
    easeCameras();
    TmEmit<TmRenderSaveStateEvent>();
    if (Renderer3D::beginDrawable() != TmStatus::kSuccess) return TmStatus::kFailure;
    return Renderer2D::beginDrawable() == TmStatus::kSuccess ? TmStatus::kSuccess
                                                             : TmStatus::kFailure;
}

TmStatus render(bool flag) {
    if (flag && manipulatorActive()) {
        if (gDrawScript) (void)gDrawScript();
    } else {
        (void)renderScene(Scene::getDefault(TmDefault::kViewport1));
    }
    return TmStatus::kFailure;
}

TmStatus renderScene(ecs::entity viewport) {
    if (Renderer3D::setViewport(viewport) != TmStatus::kSuccess) return TmStatus::kFailure;
    const std::vector<ecs::entity> scenes = Renderer3D::drawnScenes();
    for (ecs::entity scene : scenes) submit3D(scene);
    for (ecs::entity scene : scenes)
        if (Renderer2D::submitScene(scene) != TmStatus::kSuccess)
            *_TmDebug() << "2D rendering of " << scene << " failed, this is a bug" << '\n';
    return Renderer3D::renderFrame();
}

TmStatus renderUser() {
    Renderer3D::submitUser();
    return TmStatus::kSuccess;
}

TmStatus renderTest() {
    if (!gTestItemCreated) {
        gTestItemCreated = true;
        createTestItem();
    }
    (void)Renderer3D::renderTest();
    (void)Renderer2D::renderTest();
    return TmStatus::kSuccess;
}

TmStatus renderEnd(bool) {
    if (Renderer3D::endDrawable() != TmStatus::kSuccess) return TmStatus::kFailure;
    if (Renderer2D::endDrawable() != TmStatus::kSuccess) return TmStatus::kFailure;
    auto& time = TmGlobals->get<TmApplicationStateComponent>();
    time.deltaTime += time.currentTime - time.previousTime;
    time.previousTime = time.currentTime;
    TmEmit<TmPostRenderEvent>();
    (void)Scene::unsetContextState(TmContextState::kRendering);
    return TmStatus::kSuccess;
}

ecs::entity testItem() {
    return gRenderTestEntity;
}

}  // namespace Tumbra::Renderer5D
