#include "widgets/toolkit/rectangle.h"

namespace UI {

void Rectangle::draw() {
    const ImRect rect = getRect();
    if (rect.GetArea() <= 0.0f) return;
    ImDrawList* list = getDrawList();
    list->AddRectFilled(rect.Min, rect.Max, fill_);
    list->AddRect(rect.Min, rect.Max, stroke_, 0.0f, 0, 1.0f);
}

}  // namespace UI
