#include "interface/renderer2d/renderer2d.h"

#include <imgui.h>

#include "core/events/events.h"
#include "core/events/render_events.h"

namespace Tumbra::Renderer2D {

namespace {

TmStatus contextStatus() {
    return ImGui::GetCurrentContext() ? TmStatus::kSuccess : TmStatus::kFailure;
}

}  // namespace

TmStatus init(void*) {
    return TmStatus::kSuccess;
}

TmStatus destroy() {
    return TmStatus::kSuccess;
}

TmStatus beginDrawable() {
    TmEmit<TmRenderSaveStateEvent>();
    return contextStatus();
}

TmStatus endDrawable() {
    return contextStatus();
}

TmStatus submitScene(ecs::entity) {
    return TmStatus::kSuccess;
}

TmStatus renderTest() {
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Renderer2D
