#pragma once

#include <string>

#include "widgets/toolkit/widget.h"

namespace UI {

/// A boolean shown as "True" or "False" in a slider's frame; a press on it
/// is reported when it ends.
class TM_API SliderBoolean : public TmWidget {
public:
    /// Minimum height px(20), minimum width px(100), padding px(5).
    SliderBoolean(Yoga::Node* parent, const std::string& label);

    /// Whether a press ended this frame (interactive only).
    bool draw(bool value, bool editable);
    using TmWidget::draw;

    std::string label;
};

}  // namespace UI
