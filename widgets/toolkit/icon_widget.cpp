#include "widgets/toolkit/icon_widget.h"

#include "widgets/toolkit/icon.h"
#include "widgets/toolkit/util.h"

namespace UI {

IconWidget::IconWidget(Yoga::Node* parent, int icon, double size, unsigned int tint)
    : TmWidget(parent), icon_(icon), tint_(tint) {
    setWidth(float(size));
    setHeight(float(size));
}

void IconWidget::draw() {
    const ImRect rect = getRect();
    if (rect.GetArea() <= 0.0f) return;
    Icon::draw(getDrawList(), icon_, rect.Min, rect.Max, tint_, rect.GetWidth() > Util::px(20));
}

}  // namespace UI
