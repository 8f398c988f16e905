#pragma once

#include <optional>
#include <string>

#include "core/export.h"
#include "widgets/toolkit/widget.h"

namespace UI {

/// What a numeric slider's draw gives back.
template <typename Value>
struct NumericSliderResult {
    Value value{};
    Value clickValue{};    ///< the value when the interaction began
    bool edited = false;   ///< the interaction ended this frame on another value
    bool editing = false;  ///< held, and not typing
};

/// The drag-to-change slider of SliderInteger (int) and SliderScalar
/// (double): dragging moves the value by the horizontal drag distance
/// (across the whole range over the width when bounded, else by a speed
/// Shift and Ctrl change), a double-click types a value, and the value is
/// shown right-aligned in the brace format `fmt`.
template <typename Value>
class TM_API NumericSlider : public TmWidget {
public:
    using ReturnValue = NumericSliderResult<Value>;

    /// Minimum height px(20), minimum width px(100), padding px(5).
    NumericSlider(Yoga::Node* parent, const std::string& label, std::optional<Value> minVal,
                  std::optional<Value> maxVal, const std::string& fmt);

    /// The caller's value in, the slider's value out. Not editable (or Alt
    /// held): drawn grey, reports nothing.
    ReturnValue draw(Value value, bool editable, bool animated);
    using TmWidget::draw;

    /// The value and the click value of the last draw.
    Value value() const { return value_; }
    Value clickValue() const { return clickValue_; }

    /// While typing: the text input's activation, else the item's.
    bool isActivated() const override;
    /// The text input's end or the item's.
    bool isDeactivated() const override;

    std::string label;
    std::optional<Value> minVal;
    std::optional<Value> maxVal;
    std::string fmt;

private:
    Value value_{};
    Value clickValue_{};
    bool typing_ = false;
    bool textActivated_ = false;
    bool textDeactivated_ = false;

private:
    /// The typing state from Dear ImGui's temporary text input.
    void readTyping(ImGuiID id);
    /// The value the drag since the press makes of the click value.
    Value dragged(float dx, float width) const;
    /// Places the text input and takes a value typed with Enter.
    void type(ImGuiID id, const ImRect& rect, Value& value);
    void paint(const ImRect& rect, Value value, bool interactive, bool animated) const;
    std::string format(Value value) const;
};

extern template class NumericSlider<int>;
extern template class NumericSlider<double>;

}  // namespace UI
