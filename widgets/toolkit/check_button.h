#pragma once

#include <string>

#include "widgets/toolkit/widget.h"

namespace UI {

/// An icon toggle with an optional label at its right.
class TM_API CheckButton : public TmWidget {
public:
    /// No tint.
    static constexpr unsigned int kNoTint = 0xffffffff;

    /// Width and height px(size); no label.
    CheckButton(Yoga::Node* parent, int icon, int size, unsigned int tint);

    /// Widens the node to its style height + the label's width + px(4);
    /// measuring needs a Dear ImGui frame (std::logic_error otherwise).
    void setLabel(const std::string& label);
    void setIcon(int icon) { icon_ = icon; }

    /// Whether it was clicked with the left button this frame.
    bool draw(bool checked);
    using TmWidget::draw;

private:
    int icon_ = 0;
    unsigned int tint_ = kNoTint;
    std::string label_;

    /// The bevel: border, inner lines and the two gloss strips.
    void drawBevel(ImDrawList* list, const ImRect& rect) const;
};

}  // namespace UI
