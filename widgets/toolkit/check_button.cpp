#include "widgets/toolkit/check_button.h"

#include "widgets/toolkit/bevel.h"
#include "widgets/toolkit/icon.h"
#include "widgets/toolkit/text_size.h"
#include "widgets/toolkit/util.h"

namespace UI {

namespace {

constexpr ImU32 kBackground = 0xff222222;
constexpr ImU32 kChecked = 0xff3377bb;

}  // namespace

CheckButton::CheckButton(Yoga::Node* parent, int icon, int size, unsigned int tint)
    : TmWidget(parent), icon_(icon), tint_(tint) {
    setWidth(Util::px(size));
    setHeight(Util::px(size));
}

void CheckButton::setLabel(const std::string& label) {
    label_ = label;
    setWidth(getHeight() + textSize(label_).x + Util::px(4));
}

bool CheckButton::draw(bool checked) {
    TmWidget::draw();
    const ImRect rect = getRect();
    if (rect.GetArea() <= 0.0f) return false;
    ImDrawList* list = getDrawList();
    const bool hovered = isHovered();
    list->AddRectFilled(rect.Min, rect.Max, kBackground);
    ImU32 highlight = ImGui::GetColorU32(hovered ? ImGuiCol_ButtonHovered : ImGuiCol_Button);
    if (checked && tint_ == kNoTint) highlight = kChecked;
    const float shrink = Util::px(1.5);
    if (checked || hovered)
        list->AddRectFilled(rect.Min, rect.Max - ImVec2(shrink, shrink), highlight);

    const float labelWidth = ImGui::CalcTextSize(label_.c_str()).x;
    ImRect area = rect;
    if (!label_.empty()) area.Max.x -= Util::px(4) + labelWidth;
    const bool large = area.GetWidth() > Util::px(20);
    const float side = large ? Util::px(24) : Util::px(12);
    const ImVec2 half(side / 2.0f, side / 2.0f);
    const ImU32 color = checked ? tint_ : kNoTint;
    Icon::draw(list, icon_, area.GetCenter() - half, area.GetCenter() + half, color, large);
    if (!label_.empty()) {
        const ImVec2 size = ImGui::CalcTextSize(label_.c_str());
        list->AddText({rect.Max.x - Util::px(4) - size.x, rect.GetCenter().y - size.y / 2.0f},
                      color, label_.c_str());
    }
    drawBevel(list, rect);
    return isClicked(0) && hovered;
}

void CheckButton::drawBevel(ImDrawList* list, const ImRect& rect) const {
    list->AddRect(rect.Min, rect.Max, 0xff111111, 0.0f, 0, 1.0f);
    Bevel::innerLines(list, rect, 0xff333333, 0xff272727, 0xff111111);
    Bevel::bottomGloss(list, rect);
    Bevel::rightGloss(list, rect);
}

}  // namespace UI
