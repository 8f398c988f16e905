#include "interface/2d_gui/gui.h"
#include "interface/2d_gui/gui_state.h"
#include "render/util2d/px.h"

namespace Tumbra::Gui {

namespace {

/// The label ends right-aligned at px(90); the widget `draw` (called with an
/// empty label under the label's ID) fills the row up to px(230).
template <typename Draw>
bool labelledRow(const char* label, Draw draw) {
    const ImVec2 text = ImGui::CalcTextSize(label, nullptr, false);
    const ImVec2 c = ImGui::GetCursorPos();
    const float column = Util2D::px(90);
    const float gap = Util2D::px(5);
    ImGui::SetCursorPos(ImVec2(c.x + column - text.x, c.y + 2.0f));
    ImGui::TextUnformatted(label);
    ImGui::SetNextItemWidth(Util2D::px(230) - column - gap);
    ImGui::SetCursorPos(ImVec2(c.x + column + gap, c.y - 2.0f));
    ImGui::PushID(label);
    const bool result = draw();
    ImGui::PopID();
    return result;
}

}  // namespace

bool DragInt(const char* label, int* v, float speed, int min, int max, float width,
             const char* format, ImGuiSliderFlags flags) {
    if (label[0] != '\0')
        return labelledRow(label,
                           [&] { return ImGui::DragInt("", v, speed, min, max, format, flags); });
    // An empty label pushed as the ID adds nothing to it: the drag gets a
    // hidden label of its own, as Dear ImGui refuses the window's own ID.
    ImGui::SetNextItemWidth(width == 0.0f ? Util2D::px(230) : Util2D::px(width));
    return ImGui::DragInt("##", v, speed, min, max, format, flags);
}

bool DragFloat(const char* label, float* v, float speed, float min, float max, const char* format,
               ImGuiSliderFlags flags) {
    return labelledRow(label,
                       [&] { return ImGui::DragFloat("", v, speed, min, max, format, flags); });
}

bool DragFloat(const char* label, float* v, double speed, double min, double max,
               const char* format, ImGuiSliderFlags flags) {
    return DragFloat(label, v, float(speed), float(min), float(max), format, flags);
}

bool DragFloatRatio(const char* label, float* v, double speed, double min, double max,
                    const char* format, ImGuiSliderFlags flags) {
    auto& originals = guiState().originalValues;
    if (ImGui::IsMouseClicked(0) || !originals.contains(label)) originals[label] = *v;
    const double r = originals[label];
    return labelledRow(label, [&] {
        return ImGui::DragFloat("", v, float(speed * r), float(min * r), float(max * r), format,
                                flags);
    });
}

bool SliderInt(const char* label, int* v, int min, int max, const char* format,
               ImGuiSliderFlags flags) {
    return labelledRow(label, [&] { return ImGui::SliderInt("", v, min, max, format, flags); });
}

bool SliderFloat(const char* label, float* v, float min, float max, const char* format,
                 ImGuiSliderFlags flags) {
    return labelledRow(label, [&] { return ImGui::SliderFloat("", v, min, max, format, flags); });
}

}  // namespace Tumbra::Gui
