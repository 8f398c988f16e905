#include "widgets/toolkit/slider_boolean.h"

#include "widgets/toolkit/slider_style.h"
#include "widgets/toolkit/util.h"

namespace UI {

SliderBoolean::SliderBoolean(Yoga::Node* parent, const std::string& label_)
    : TmWidget(parent), label(label_) {
    setMinHeight(Util::px(20));
    setMinWidth(Util::px(100));
    setPadding(Util::px(5), YGEdge::kAll);
}

bool SliderBoolean::draw(bool value, bool editable) {
    TmWidget::draw();
    const bool interactive = SliderStyle::interactive(editable);
    const ImRect rect = getRect();
    if (rect.GetArea() <= 0.0f) return false;
    ImDrawList* list = getDrawList();
    SliderStyle::frame(list, rect, SliderStyle::background(interactive, isHovered()), [] {});
    const ImU32 color = SliderStyle::text(interactive);
    const float padding = ImGui::GetStyle().FramePadding.x;
    const std::string shown = SliderStyle::displayLabel(label);
    list->AddText(SliderStyle::centredAt(rect, rect.Min.x + padding, shown), color, shown.c_str());
    const char* text = value ? "True" : "False";
    const float x = rect.Max.x - ImGui::CalcTextSize(text).x - padding;
    list->AddText(SliderStyle::centredAt(rect, x, shown), color, text);
    return interactive && isDeactivated();
}

}  // namespace UI
