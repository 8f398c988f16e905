#pragma once

#include <memory>
#include <string>

#include "core/shared/color.h"
#include "widgets/toolkit/widget.h"

namespace UI {

/// A colour swatch with a raised look; the hovered swatch is outlined.
class TM_API ColorPickerButton : public TmWidget {
public:
    /// Minimum height px(20), minimum width px(100).
    explicit ColorPickerButton(Yoga::Node* parent);

    /// Whether it was clicked with the left button this frame.
    bool draw(TmColor color);
    using TmWidget::draw;
};

/// The popup of a colour picker: an RGB picker with a hue bar over the node.
class TM_API ColorPickerPopup : public TmWidget {
public:
    struct ReturnValue {
        TmColor value;
        TmColor clickValue;    ///< the colour passed in
        bool edited = false;   ///< the picker changed the colour this frame
        bool editing = false;  ///< the popup is open
    };

    /// A child node of `width` + `padding` by `height` + `padding`, padded
    /// px(5), gives the popup its size.
    ColorPickerPopup(Yoga::Node* parent, const std::string& popupID, float width, float height,
                     float padding);
    ~ColorPickerPopup() override;

    /// The popup `popupID`, at the node's place and size, while it is open;
    /// the picker edits red, green and blue and keeps the alpha.
    ReturnValue draw(TmColor color);
    using TmWidget::draw;

    std::string popupID;

private:
    float width_ = 0.0f;
    std::unique_ptr<Yoga::Node> body_;
};

/// Label, swatch and popup together: a click on the swatch opens the popup
/// below the row, at the row's right edge.
class TM_API ColorPicker : public TmWidget {
public:
    using ReturnValue = ColorPickerPopup::ReturnValue;

    /// Measures the label: needs a Dear ImGui frame (std::logic_error).
    ColorPicker(Yoga::Node* parent, const std::string& label);
    ~ColorPicker() override;

    ReturnValue draw(TmColor color);
    using TmWidget::draw;

    std::string label;
    std::string popupID;

    Yoga::Node& anchor() { return *anchor_; }
    ColorPickerButton& swatch() { return *swatch_; }

private:
    std::unique_ptr<Yoga::Node> labelArea_;
    std::unique_ptr<Yoga::Node> swatchHolder_;
    std::unique_ptr<Yoga::Node> anchor_;
    std::unique_ptr<ColorPickerButton> swatch_;
    std::unique_ptr<ColorPickerPopup> popup_;
};

}  // namespace UI
