#include "widgets/toolkit/color_picker.h"

#include "widgets/toolkit/bevel.h"
#include "widgets/toolkit/text_size.h"
#include "widgets/toolkit/util.h"

namespace UI {

namespace {

constexpr ImU32 kHoverBorder = 0xff3c74c2;
constexpr ImU32 kPopupFill = 0xff333333;
constexpr ImU32 kPopupStroke = 0xff111111;
constexpr ImGuiColorEditFlags kPickerFlags =
    ImGuiColorEditFlags_NoAlpha | ImGuiColorEditFlags_NoInputs | ImGuiColorEditFlags_NoSidePreview |
    ImGuiColorEditFlags_PickerHueBar;

/// The popup's width.
float pickerWidth() {
    return Util::px(220);
}

}  // namespace

ColorPickerButton::ColorPickerButton(Yoga::Node* parent) : TmWidget(parent) {
    setMinHeight(Util::px(20));
    setMinWidth(Util::px(100));
}

bool ColorPickerButton::draw(TmColor color) {
    TmWidget::draw();
    const ImRect rect = getRect();
    if (rect.GetArea() <= 0.0f) return false;
    ImDrawList* list = getDrawList();
    list->AddRectFilled(rect.Min, rect.Max, color.toHex());
    Bevel::innerLines(list, rect, 0x88888888, 0x44444444, 0xff111111);
    Bevel::bottomGloss(list, rect);
    if (!isHovered()) return false;
    list->AddRect(rect.Min, rect.Max, kHoverBorder, 0.0f, 0, Util::px(2));
    return isClicked(0);
}

ColorPickerPopup::ColorPickerPopup(Yoga::Node* parent, const std::string& popupID_, float width,
                                   float height, float padding)
    : TmWidget(parent), popupID(popupID_), width_(width),
      body_(std::make_unique<Yoga::Node>(this)) {
    body_->setWidth(width + padding);
    body_->setHeight(height + padding);
    body_->setPadding(Util::px(5), YGEdge::kAll);
}

ColorPickerPopup::~ColorPickerPopup() = default;

ColorPickerPopup::ReturnValue ColorPickerPopup::draw(TmColor color) {
    ImGui::SetNextWindowSize(getSize());
    ImGui::SetNextWindowPos(getTopLeft());
    ReturnValue result{color, color, false, false};
    if (!ImGui::BeginPopup(popupID.c_str())) return result;
    result.editing = true;
    const ImRect rect = getRect();
    ImDrawList* list = getDrawList();
    list->AddRectFilled(rect.Min, rect.Max, kPopupFill);
    list->AddRect(rect.Min, rect.Max, kPopupStroke, 0.0f, 0, 1.0f);
    ImGui::SetNextItemWidth(width_);
    result.edited = ImGui::ColorPicker3("##picker", &result.value.r, kPickerFlags);
    ImGui::EndPopup();
    return result;
}

ColorPicker::ColorPicker(Yoga::Node* parent, const std::string& label_)
    : TmWidget(parent), label(label_), labelArea_(std::make_unique<Yoga::Node>(this)),
      swatchHolder_(std::make_unique<Yoga::Node>(this)),
      anchor_(std::make_unique<Yoga::Node>(this)) {
    setJustifyContent(YGJustify::kSpaceBetween);
    setFlexGrow(1.0f);
    setMinHeight(Util::px(20));
    setFlexDirection(YGFlexDirection::kRow);
    labelArea_->setMinWidth(textSize(label).x);
    swatchHolder_->setMinWidth(Util::px(100));
    const float popupHeight = 0.9f * pickerWidth();
    anchor_->setFlexGrow(1.0f);
    anchor_->setPositionType(YGPositionType::kAbsolute);
    anchor_->setPosition(Util::px(0), YGEdge::kRight);
    anchor_->setPosition(-(popupHeight + Util::px(5)), YGEdge::kBottom);
    anchor_->setPadding(Util::px(5), YGEdge::kAll);
    swatch_ = std::make_unique<ColorPickerButton>(swatchHolder_.get());
    popupID = "colorPickerPopup" + anchor_->getUniqueName();
    popup_ = std::make_unique<ColorPickerPopup>(anchor_.get(), popupID, pickerWidth(), popupHeight,
                                                Util::px(5));
}

ColorPicker::~ColorPicker() = default;

ColorPicker::ReturnValue ColorPicker::draw(TmColor color) {
    TmWidget::draw();
    const ImRect rect = getRect();
    if (rect.GetArea() > 0.0f) {
        const ImVec2 size = textSize(label);
        getDrawList()->AddText({rect.Min.x, rect.GetCenter().y - size.y / 2.0f}, IM_COL32_WHITE,
                               label.c_str());
    }
    if (swatch_->draw(color) && !ImGui::IsPopupOpen(popupID.c_str()))
        ImGui::OpenPopup(popupID.c_str());
    return popup_->draw(color);
}

}  // namespace UI
