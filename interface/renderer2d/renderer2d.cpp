#include "interface/renderer2d/renderer2d.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstdarg>
#include <cstdio>
#include <ostream>

#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/render_events.h"
#include "core/logging/loggers.h"
#include "interface/2d_gui/imgui_ext.h"
#include "interface/imgui_impl_tumbra/imgui_impl_tumbra.h"
#include "interface/renderer2d/session.h"
#include "render/opengl/interface_functions.h"

namespace Tumbra::Renderer2D {

namespace {

bool running() {
    return ImGui::GetCurrentContext() && session();
}

/// What Dear ImGui closes for a frame left unbalanced, as a warning.
void logRecovery(void*, const char* format, ...) {
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kDefault)
        << "Interface frame left unbalanced: " << text << std::endl;
}

}  // namespace

TmStatus init(void*) {
    if (!Renderer3D::OpenGL::loadInterfaceFunctions()) {
        Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kDefault)
            << "No OpenGL context found" << std::endl;
        return TmStatus::kFailure;
    }
    TmGlobals->erase<Session>();
    TmGlobals->emplace<Session>();
    TmEmit<TmRendererInitialisedEvent>();
    return TmStatus::kSuccess;
}

TmStatus destroy() {
    if (!running()) return TmStatus::kFailure;
    TmGlobals->erase<Session>();
    return TmStatus::kSuccess;
}

TmStatus beginDrawable() {
    if (!running()) return TmStatus::kFailure;
    TmEmit<TmRenderSaveStateEvent>();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplTumbra_NewFrame();
    ImGui::NewFrame();
    session()->frameOpen = true;
    return TmStatus::kSuccess;
}

TmStatus endDrawable() {
    // Dear ImGui stops the process when a frame it never began is ended.
    if (!running() || !session()->frameOpen) return TmStatus::kFailure;
    // A script that raised between a Begin and its End leaves windows and
    // stacks open; Dear ImGui would stop the process at the end of the frame.
    ImGui::ErrorCheckEndFrameRecover(logRecovery);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    ImGuiExt::RenderPendingDrawLists();
    session()->frameOpen = false;
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Renderer2D
