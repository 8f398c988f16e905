#pragma once

#include <memory>
#include <string>

#include "widgets/toolkit/widget.h"

namespace UI {

/// A coloured label: an inner node, padded px(5), at least as large as the
/// text, centred along the main axis. Places no interactive item.
class TM_API Text : public TmWidget {
public:
    /// Measures the text: needs a Dear ImGui frame (std::logic_error).
    Text(Yoga::Node* parent, const std::string& text, unsigned int color);
    ~Text() override;

    /// Takes the text and sizes the inner node to it anew.
    void setText(const std::string& text);
    void setColor(unsigned int color) { color_ = color; }

    /// The text at the inner node's top-left.
    void draw() override;

    Yoga::Node& inner() { return *inner_; }

private:
    std::unique_ptr<Yoga::Node> inner_;
    unsigned int color_ = 0;
    std::string text_;
};

}  // namespace UI
