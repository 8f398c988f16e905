#include "widgets/toolkit/slider_style.h"

namespace UI::SliderStyle {

bool interactive(bool editable) {
    return editable && !ImGui::GetIO().KeyAlt;
}

ImU32 background(bool interactive, bool hovered) {
    if (!interactive) return 0xff222222;
    return hovered ? 0xff161616 : 0xff101010;
}

ImU32 bar(bool interactive, bool active, bool hovered) {
    if (!interactive) return 0xff323232;
    if (active) return 0xff284f82;
    return hovered ? 0xff1f3d63 : 0xff12233a;
}

ImU32 text(bool interactive) {
    return interactive ? ImGui::GetColorU32(ImGuiCol_Text) : kInertText;
}

std::string displayLabel(const std::string& label) {
    return label.substr(0, label.find('#'));
}

ImVec2 centredAt(const ImRect& rect, float x, const std::string& text) {
    const float height = ImGui::CalcTextSize(text.c_str()).y;
    return {x, rect.Min.y + (rect.GetHeight() - height) * 0.5f};
}

}  // namespace UI::SliderStyle
