#include "core/api/interface.h"

#include <imgui.h>

#include "interface/2d_gui/imgui_ext.h"
#include "interface/renderer2d/renderer2d.h"
#include "render/util2d/fonts.h"
#include "widgets/graph_view/graph_2d.h"

TmStatus TmRenderBegin2D() {
    return Tumbra::Renderer2D::beginDrawable();
}

TmStatus TmRenderEnd2D() {
    return Tumbra::Renderer2D::endDrawable();
}

std::string TmGetFont() {
    // Up to the first zero character.
    return Tumbra::Util2D::getFont().c_str();
}

bool TmPushFont(const std::string& name) {
    return Tumbra::Util2D::pushFont(name);
}

// Stopped renderers leave no interface context to ask.
bool TmUIIsAnyItemHovered() {
    return ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureMouse;
}

int TmUIGetMouseCursor() {
    return ImGui::GetCurrentContext() ? ImGui::GetMouseCursor() : ImGuiMouseCursor_Arrow;
}

bool TmUIConsole(int tab) {
    return ImGuiExt::Console(tab);
}

void TmUIConsoleClear() {
    ImGuiExt::ConsoleClear();
}

void TmUITextEditor() {
    ImGuiExt::TextEditor();
}

std::string TmUITextEditorGetText() {
    return ImGuiExt::TextEditorGetText();
}

void TmUIDependencyGraph(void* node) {
    Tumbra::Renderer2D::renderDependencyGraph(node);
}

void TmUISceneGraph(void* node) {
    Tumbra::Renderer2D::renderSceneGraph(node);
}
