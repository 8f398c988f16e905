#include <imgui.h>

#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "interface/2d_gui/gui.h"
#include "interface/2d_gui/gui_state.h"
#include "render/util2d/px.h"

namespace Tumbra::Gui {

namespace {

constexpr ImGuiWindowFlags kPopupFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
constexpr ImGuiWindowFlags kHintFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoInputs;
constexpr int kPopupColours = 7;
constexpr int kPopupStyleValues = 2;

ImVec4 rgb255(float red, float green, float blue) {
    return ImVec4(red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f);
}

/// A window bottom-centred on the display holding one icon button with text.
void hintWindow(const char* name, const HintWindow& hint, Icon::Coord icon, const char* text) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(
        ImVec2(display.x / 2.0f - hint.width / 2.0f, display.y - hint.height - hint.padding),
        ImGuiCond_Always, ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(hint.width + 8.0f, 0.0f), ImGuiCond_Always);
    ImGui::Begin(name, nullptr, kHintFlags);
    ImageButtonWithLabel(icon, text, ImVec2(-1.0f, -1.0f), 0.5f, nullptr);
    ImGui::End();
}

}  // namespace

bool BeginPopup(const char* name) {
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.0f, 0.0f, 0.0f, 0.0f));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.1f, 0.1f, 0.1f, 0.9f));
    ImGui::PushStyleColor(ImGuiCol_TitleBg, ImVec4(0.0f, 0.0f, 0.0f, 0.8f));
    ImGui::PushStyleColor(ImGuiCol_TitleBgActive, ImVec4(0.0f, 0.0f, 0.0f, 0.8f));
    ImGui::PushStyleColor(ImGuiCol_Separator, ImVec4(1.0f, 1.0f, 1.0f, 0.1f));
    ImGui::PushStyleColor(ImGuiCol_SliderGrab, rgb255(136, 45, 13));
    ImGui::PushStyleColor(ImGuiCol_SliderGrabActive, rgb255(156, 65, 33));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, Util2D::px(5));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(Util2D::px(10), Util2D::px(10)));
    return ImGui::Begin(name, nullptr, kPopupFlags);
}

void EndPopup() {
    ImGui::End();
    ImGui::PopStyleColor(kPopupColours);
    ImGui::PopStyleVar(kPopupStyleValues);
}

void PressT() {
    GuiState& state = guiState();
    if (!state.pressT) {
        state.pressT = HintWindow{Util2D::px(60), Util2D::px(45), Util2D::px(30)};
        state.pressTLabel = "Press " + TmGlobals->get<TmManipulator>().text;
    }
    hintWindow("PressT", *state.pressT, Icon::Coord{19, 22}, state.pressTLabel.c_str());
}

void InteractiveMode() {
    GuiState& state = guiState();
    if (!state.interactiveMode)
        state.interactiveMode = HintWindow{Util2D::px(120), Util2D::px(45), Util2D::px(30)};
    hintWindow("InteractiveMode", *state.interactiveMode, Icon::Coord{16, 19}, "Interactive Mode");
}

}  // namespace Tumbra::Gui
