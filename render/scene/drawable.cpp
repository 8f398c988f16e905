#include "render/scene/drawable.h"

#include "core/components/change_flags.h"
#include "core/components/mesh_index_components.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/context/viewport_picture.h"
#include "core/events/events.h"
#include "core/events/render_events.h"
#include "render/backend/frame.h"
#include "render/scene/image_export.h"
#include "render/scene/viewport_state.h"

namespace Tumbra::Renderer3D {

namespace {

/// The scene writer's thumbnail, while the renderer runs.
void offerPicture(TmViewportPicture::Render render) {
    if (TmViewportPicture* picture = TmGlobals->find<TmViewportPicture>()) picture->render = render;
}

/// The back end's meshes went with it: every drawable builds its own again
/// after the next init.
void forgetMeshes() {
    TmRegistry.storage<SolidMeshIndexComponent>().each(
        [](ecs::entity, SolidMeshIndexComponent& indices) { indices = {}; });
    TmRegistry.storage<ClusterMeshIndexComponent>().each(
        [](ecs::entity, ClusterMeshIndexComponent& indices) { indices = {}; });
    TmRegistry.storage<LimitMeshIndexComponent>().each(
        [](ecs::entity, LimitMeshIndexComponent& indices) { indices = {}; });
    TmRegistry.storage<TmMeshChangedComponent>().each(
        [](ecs::entity, TmMeshChangedComponent& changed) { changed.render = true; });
    TmRegistry.storage<TmSceneRenderComponent>().each(
        [](ecs::entity, TmSceneRenderComponent& redraw) { redraw.value = true; });
}

}  // namespace

TmStatus init(void* host) {
    const TmStatus status = Backend::init(host);
    if (status == TmStatus::kSuccess) offerPicture(&renderToBase64);
    return status;
}

TmStatus destroy() {
    offerPicture(nullptr);
    const TmStatus status = Backend::destroy();
    forgetMeshes();
    return status;
}

TmStatus beginDrawable() {
    Backend::backupHostState();
    TmEmit<TmRenderSaveStateEvent>();
    updateViewFrustum(TmGlobals->get<TmRenderStateComponent>());
    return TmStatus::kSuccess;
}

TmStatus endDrawable() {
    Backend::restoreHostState();
    TmEmit<TmRenderRestoreStateEvent>();
    return TmStatus::kSuccess;
}

TmStatus renderFrame() {
    if (!Backend::fitsContext()) {
        Backend::clearFrame();
        return TmStatus::kFailure;
    }
    Backend::renderFrame();
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Renderer3D
