#include "widgets/toolkit/slider_enum.h"

#include <algorithm>
#include <cmath>

#include "widgets/toolkit/slider_style.h"
#include "widgets/toolkit/util.h"

namespace UI {

namespace {

constexpr ImU32 kText = 0xffeeeeee;

}  // namespace

SliderEnum::SliderEnum(Yoga::Node* parent, const std::string& label_,
                       const std::vector<short>& values_, const std::vector<std::string>& names_)
    : TmWidget(parent), label(label_), values(values_), names(names_) {
    setMinHeight(Util::px(20));
    setMinWidth(Util::px(100));
    setPadding(Util::px(5), YGEdge::kAll);
}

std::size_t SliderEnum::nearest(short value) const {
    const auto upper = std::lower_bound(values.begin(), values.end(), value);
    if (upper == values.begin()) return 0;
    if (upper == values.end()) return values.size() - 1;
    const auto lower = upper - 1;
    const std::size_t index = std::size_t(upper - values.begin());
    return value - *lower < *upper - value ? index - 1 : index;
}

SliderEnum::ReturnValue SliderEnum::draw(short value, bool editable) {
    TmWidget::draw();
    const ImRect rect = getRect();
    if (rect.GetArea() <= 0.0f) return {value, clickValue_, false, false};
    const bool interactive = SliderStyle::interactive(editable) && names.size() > 1;
    if (interactive && isActivated()) clickValue_ = value;
    // The drag counts from the click value, also on the release frame: the
    // value passed in then already holds the drag.
    const short current = isActive() || isDeactivated() ? clickValue_ : value;
    const double last = double(names.size()) - 1.0;
    double position = double(nearest(current));
    if (interactive && (isActive() || isDeactivated())) {
        const double speed = ImGui::GetIO().KeyShift ? 0.1 : 1.0;
        position += ImGui::GetMouseDragDelta(0).x * speed * last / rect.GetWidth();
    }
    position = std::clamp(position, 0.0, std::max(last, 0.0));
    const std::size_t shown = std::size_t(std::round(position));

    ImDrawList* list = getDrawList();
    const bool hovered = isHovered();
    list->AddRectFilled(rect.Min, rect.Max, SliderStyle::background(interactive, hovered));
    if (interactive) {
        const float x = rect.Min.x + Util::px(2) +
                        float(position * (rect.GetWidth() - Util::px(4) - Util::px(2)) / last);
        list->AddRectFilled(rect.Min, {x, rect.Max.y},
                            SliderStyle::bar(interactive, isActive(), hovered));
        if (isActive() || hovered)
            list->AddLine({x, rect.Min.y}, {x, rect.Max.y}, SliderStyle::kGrip, Util::px(4));
    }
    const ImU32 color = interactive ? kText : SliderStyle::kInertText;
    const std::string& name = names.at(shown);
    list->AddText(SliderStyle::centredAt(rect, rect.Min.x + Util::px(3), label), color,
                  label.c_str());
    const float x = rect.Max.x - Util::px(3) - ImGui::CalcTextSize(name.c_str()).x;
    list->AddText(SliderStyle::centredAt(rect, x, label), color, name.c_str());
    list->AddRect(rect.Min, rect.Max, SliderStyle::kBorder, 1.0f, 0, 1.0f);

    ReturnValue result{values.at(shown), clickValue_, false, false};
    result.edited = interactive && isDeactivated() && result.value != clickValue_;
    result.editing = interactive && isActive();
    return result;
}

}  // namespace UI
