#include "render/scene/drawable.h"

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/events/events.h"
#include "core/events/render_events.h"
#include "render/backend/frame.h"
#include "render/scene/viewport_state.h"

namespace Tumbra::Renderer3D {

TmStatus init(void* host) {
    return Backend::init(host);
}

TmStatus destroy() {
    return Backend::destroy();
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
    Backend::renderFrame();
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Renderer3D
