#include "interface/2d_gui/imgui_ext.h"

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <stdexcept>

#include "interface/2d_effects/pending_draw_lists.h"

namespace ImGuiExt {

namespace {

/// The current window drawing into another list for its lifetime.
class DrawListSwap {
public:
    explicit DrawListSwap(ImDrawList* list) {
        if (!ImGui::GetCurrentContext() || !ImGui::GetCurrentWindowRead())
            throw std::logic_error("No ImGui window to draw into");
        window_ = ImGui::GetCurrentWindow();
        own_ = window_->DrawList;
        window_->DrawList = list;
    }
    ~DrawListSwap() { window_->DrawList = own_; }
    DrawListSwap(const DrawListSwap&) = delete;
    DrawListSwap& operator=(const DrawListSwap&) = delete;

private:
    ImGuiWindow* window_ = nullptr;
    ImDrawList* own_ = nullptr;
};

}  // namespace

void init() {}

void destroy() {
    Tumbra::Renderer2D::destroyPendingDrawLists();
}

void TextEditor() {}

std::string TextEditorGetText() {
    return {};
}

bool Console(int) {
    return false;
}

void ConsoleClear() {}

ImDrawList* CreateDrawList() {
    if (!ImGui::GetCurrentContext()) throw std::logic_error("No ImGui context for a draw list");
    ImDrawList* list = IM_NEW(ImDrawList)(ImGui::GetDrawListSharedData());
    list->_ResetForNewFrame();
    list->PushClipRectFullScreen();
    list->PushTextureID(ImGui::GetIO().Fonts->TexID);
    return list;
}

void SubmitDrawList(ImDrawList* list, std::vector<effect> effects) {
    Tumbra::Renderer2D::queuePendingDrawList(list, std::move(effects));
}

void RenderPendingDrawLists() {
    Tumbra::Renderer2D::renderPendingDrawLists();
}

bool InputTextWithHint(ImDrawList* list, const char* label, const char* hint, std::string* text,
                       int flags, ImGuiInputTextCallback callback, void* userData) {
    const DrawListSwap swap(list);
    return ImGui::InputTextWithHint(label, hint, text, flags, callback, userData);
}

std::pair<bool, TmColor> ColorPicker3(ImDrawList* list, const char* label, TmColor color,
                                      int flags) {
    const DrawListSwap swap(list);
    float rgb[3] = {color.r, color.g, color.b};
    const bool changed = ImGui::ColorPicker3(label, rgb, flags);
    color.r = rgb[0];
    color.g = rgb[1];
    color.b = rgb[2];
    return {changed, color};
}

}  // namespace ImGuiExt
