#include "widgets/toolkit/numeric_slider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "widgets/toolkit/slider_style.h"
#include "widgets/toolkit/util.h"

namespace UI {

namespace {

/// Unbounded drag speed per pixel.
float unboundedSpeed() {
    const ImGuiIO& io = ImGui::GetIO();
    if (io.KeyShift) return 1.0f;
    return io.KeyCtrl ? 0.01f : 0.1f;
}

/// Both bounds given and a range of at least one step.
template <typename Value>
bool bounded(const std::optional<Value>& minVal, const std::optional<Value>& maxVal) {
    if (!minVal || !maxVal) return false;
    if constexpr (std::is_integral_v<Value>) return double(*maxVal) - double(*minVal) >= 1.0;
    return *maxVal - *minVal > 0.0;
}

/// The integer slider moves by whole steps, truncated toward zero.
template <typename Value>
Value step(double delta) {
    if constexpr (std::is_integral_v<Value>) return Value(std::trunc(delta));
    return delta;
}

template <typename Value>
constexpr ImGuiDataType kDataType =
    std::is_integral_v<Value> ? ImGuiDataType_S32 : ImGuiDataType_Float;

/// What the text input edits: a 32-bit integer or a single-precision float.
template <typename Value>
using Typed = std::conditional_t<std::is_integral_v<Value>, int, float>;

}  // namespace

template <typename Value>
NumericSlider<Value>::NumericSlider(Yoga::Node* parent, const std::string& label_,
                                    std::optional<Value> minVal_, std::optional<Value> maxVal_,
                                    const std::string& fmt_)
    : TmWidget(parent), label(label_), minVal(minVal_), maxVal(maxVal_), fmt(fmt_) {
    setMinHeight(Util::px(20));
    setMinWidth(Util::px(100));
    setPadding(Util::px(5), YGEdge::kAll);
}

template <typename Value>
void NumericSlider<Value>::readTyping(ImGuiID id) {
    const bool wasTyping = typing_;
    typing_ = ImGui::TempInputIsActive(id);
    textActivated_ = typing_ && !wasTyping;
    textDeactivated_ = !typing_ && wasTyping;
}

template <typename Value>
typename NumericSlider<Value>::ReturnValue NumericSlider<Value>::draw(Value value, bool editable,
                                                                      bool animated) {
    const ImGuiID id = ImGui::GetID(getUniqueName().c_str());
    readTyping(id);
    if (typing_) {
        // No button this frame: the slider keeps the active id for the input.
        ImGui::SetActiveID(id, ImGui::GetCurrentWindow());
    } else {
        TmWidget::draw();
    }
    const ImRect rect = getRect();
    if (rect.GetArea() <= 0.0f) {
        value_ = value;
        return {value, clickValue_, false, false};
    }
    const bool interactive = SliderStyle::interactive(editable);
    const bool doubleClicked =
        rect.Contains(ImGui::GetIO().MousePos) && ImGui::IsMouseDoubleClicked(0);
    const bool dragging = !typing_ && isActive() && ImGui::IsMouseDragging(0, Util::px(4));
    if (interactive && isActivated()) clickValue_ = value;
    if (interactive && (dragging || isDeactivated()))
        value = clickValue_ + dragged(ImGui::GetMouseDragDelta(0).x, rect.GetWidth());
    if (interactive && (typing_ || (doubleClicked && !dragging))) type(id, rect, value);
    if (bounded(minVal, maxVal)) value = std::clamp(value, *minVal, *maxVal);
    paint(rect, value, interactive, animated);
    value_ = value;

    ReturnValue result{value, clickValue_, false, false};
    if (!interactive) return result;
    result.editing = isActive() && !typing_;
    result.edited = isDeactivated() && value != clickValue_;
    if (result.edited) markEdited();
    return result;
}

template <typename Value>
Value NumericSlider<Value>::dragged(float dx, float width) const {
    if (bounded(minVal, maxVal))
        return step<Value>(double(dx) * (double(*maxVal) - double(*minVal)) / double(width));
    return step<Value>(double(dx) * double(unboundedSpeed()));
}

template <typename Value>
void NumericSlider<Value>::type(ImGuiID id, const ImRect& rect, Value& value) {
    const float padding = ImGui::GetStyle().FramePadding.x;
    const float textWidth = ImGui::CalcTextSize(format(clickValue_).c_str()).x;
    const ImRect input({rect.Max.x - textWidth - 2.0f * padding, rect.Min.y}, rect.Max);
    // A brace format without a printf form leaves Dear ImGui's default.
    const std::string cFormat = Util::fmtToC(fmt);
    const char* printf = cFormat.find('%') != std::string::npos ? cFormat.c_str() : nullptr;
    // Dear ImGui's text input takes the active id only from a click on it,
    // and aborts when it does not on its first frame.
    if (!typing_ && !input.Contains(ImGui::GetIO().MousePos)) return;
    auto typed = Typed<Value>(value);
    if (ImGui::TempInputScalar(input, id, getUniqueName().c_str(), kDataType<Value>, &typed,
                               printf) &&
        ImGui::IsKeyDown(ImGui::GetKeyIndex(ImGuiKey_Enter))) {
        value = Value(typed);
        textDeactivated_ = true;
    }
    const bool textDeactivated = textDeactivated_;
    readTyping(id);
    textDeactivated_ = textDeactivated_ || textDeactivated;
}

template <typename Value>
void NumericSlider<Value>::paint(const ImRect& rect, Value value, bool interactive,
                                 bool animated) const {
    ImDrawList* list = getDrawList();
    const bool active = isActive();
    const bool hovered = isHovered();
    SliderStyle::frame(list, rect, SliderStyle::background(interactive, hovered), [&] {
        if (bounded(minVal, maxVal)) {
            const double range = double(*maxVal) - double(*minVal);
            const double fraction = (double(value) - double(*minVal)) / range;
            const float width = rect.GetWidth();
            list->AddRectFilled(rect.Min, {rect.Min.x + float(width * fraction), rect.Max.y},
                                SliderStyle::bar(interactive, active, hovered), 1.0f);
            if (interactive && (active || hovered)) {
                const float grab = ImGui::GetStyle().GrabMinSize;
                const float inset = Util::px(2.5);
                const float x =
                    rect.Min.x + inset + float(fraction * (width - 2.0f * inset)) - grab / 2.0f;
                list->AddLine({x, rect.Min.y}, {x, rect.Max.y - 1.0f}, SliderStyle::kGrip, grab);
            }
        }
        if (animated)
            list->AddRectFilled(rect.Min, {rect.Min.x + Util::px(2), rect.Max.y},
                                SliderStyle::kAnimated);
    });
    const ImU32 color = SliderStyle::text(interactive);
    const float padding = ImGui::GetStyle().FramePadding.x;
    const std::string shown = SliderStyle::displayLabel(label);
    list->AddText(SliderStyle::centredAt(rect, rect.Min.x + padding, shown), color, shown.c_str());
    if (typing_) return;
    const std::string text = format(value);
    const float x = rect.Max.x - ImGui::CalcTextSize(text.c_str()).x - padding;
    list->AddText(SliderStyle::centredAt(rect, x, shown), color, text.c_str());
}

template <typename Value>
std::string NumericSlider<Value>::format(Value value) const {
    return fmt::format(fmt::runtime(fmt), value);
}

template <typename Value>
bool NumericSlider<Value>::isActivated() const {
    return typing_ ? textActivated_ : TmWidget::isActivated();
}

template <typename Value>
bool NumericSlider<Value>::isDeactivated() const {
    return textDeactivated_ || TmWidget::isDeactivated();
}

template class NumericSlider<int>;
template class NumericSlider<double>;

}  // namespace UI
