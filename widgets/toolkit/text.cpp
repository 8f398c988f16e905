#include "widgets/toolkit/text.h"

#include "widgets/toolkit/text_size.h"
#include "widgets/toolkit/util.h"

namespace UI {

Text::Text(Yoga::Node* parent, const std::string& text, unsigned int color)
    : TmWidget(parent), inner_(std::make_unique<Yoga::Node>(this)), color_(color) {
    setJustifyContent(YGJustify::kCenter);
    inner_->setPadding(Util::px(5), YGEdge::kAll);
    setText(text);
}

Text::~Text() = default;

void Text::setText(const std::string& text) {
    text_ = text;
    const ImVec2 size = textSize(text_);
    inner_->setMinWidth(size.x);
    inner_->setMinHeight(size.y);
}

void Text::draw() {
    if (inner_->getSize().x <= 0.0f || inner_->getSize().y <= 0.0f) return;
    getDrawList()->AddText(inner_->getTopLeft(), color_, text_.c_str());
}

}  // namespace UI
