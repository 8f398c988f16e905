#include "widgets/toolkit/outliner_item.h"

#include <optional>

#include "core/shared/archetype_component.h"
#include "core/shared/color.h"
#include "scene/archetype/archetype_registry.h"
#include "scene/entities/names.h"
#include "scene/hierarchy/parenting.h"
#include "scene/selection/selection_set.h"
#include "widgets/toolkit/icon.h"
#include "widgets/toolkit/mouse_area.h"
#include "widgets/toolkit/text_size.h"
#include "widgets/toolkit/util.h"

namespace UI {

namespace {

constexpr TmColor kBase(0.2706f, 0.4627f, 0.5882f, 1.0f);
constexpr ImU32 kPressed = 0xff967645;
constexpr int kArrowClosed = Icon::pack(4, 29);
constexpr int kArrowOpen = Icon::pack(5, 29);
constexpr int kDefaultIcon = Icon::pack(1, 18);

/// A fixed-size child of the row.
std::unique_ptr<Yoga::Node> box(Yoga::Node* parent, float width, float height) {
    auto node = std::make_unique<Yoga::Node>(parent);
    node->setWidth(width);
    node->setHeight(height);
    return node;
}

/// The row's background by the first rule that holds; none when none does.
std::optional<ImU32> background(TmSelectionState state, bool rowHovered, bool mouseDown,
                                bool nameHovered, bool nameActive) {
    const bool selected = state == TmSelectionState::kLead || state == TmSelectionState::kActive;
    if ((selected && nameActive) || (mouseDown && nameHovered)) return kPressed;
    if (rowHovered && !selected) return kBase._multHelper(1.2f).toHex();
    if (selected) return kBase._multHelper(0.8f).toHex();
    if (state == TmSelectionState::kActiveChild) return kBase._multHelper(0.3f).toHex();
    return std::nullopt;
}

int archetypeIcon(Tumbra::ecs::entity entity) {
    const Tumbra::TmArchetypeBase* object = Tumbra::Archetypes::objectOf(entity);
    return object ? int(object->getIcon()) : kDefaultIcon;
}

/// Icons of the row: the normal atlas, white.
void drawIcon(ImDrawList* list, int icon, const Yoga::Node& node) {
    Icon::draw(list, icon, node.getTopLeft(), node.getBottomRight(), IM_COL32_WHITE, false);
}

}  // namespace

OutlinerItem::OutlinerItem(Yoga::Node* parent, int level) : TmWidget(parent) {
    setJustifyContent(YGJustify::kFlexEnd);
    setFlexDirection(YGFlexDirection::kRow);
    setAlignItems(YGAlign::kCenter);
    setHeight(Util::px(25));
    setGap(Util::px(3), YGGutter::kAll);
    indent_ = std::make_unique<Yoga::Node>(this);
    indent_->setWidth(Util::px(15) * float(level));
    expand_ = box(this, Util::px(15), Util::px(20));
    icon_ = box(this, Util::px(20), Util::px(20));
    name_ = std::make_unique<Yoga::Node>(this);
    name_->setFlexGrow(1.0f);
    name_->setHeight(Util::px(25));
    name_->setFlexDirection(YGFlexDirection::kRow);
    name_->setAlignItems(YGAlign::kCenter);
    nameText_ = std::make_unique<Yoga::Node>(name_.get());
    nameText_->setHeight(fontSize());
    nameText_->setFlexGrow(1.0f);
    visibility_ = box(this, Util::px(20), Util::px(20));
}

OutlinerItem::~OutlinerItem() = default;

OutlinerItem::ReturnValue OutlinerItem::draw(Tumbra::ecs::entity entity, bool isOpen) {
    ReturnValue result;
    const ImRect rect = getRect();
    if (rect.GetArea() <= 0.0f) return result;
    const std::size_t children =
        entity == TmArchetype::kSolver ? 0 : Tumbra::Scene::getChildren(entity).size();
    const TmSelectionState state = Tumbra::Scene::getSelectionState(entity);
    result.hovered = rect.Contains(ImGui::GetIO().MousePos);
    const bool mouseDown = result.hovered && ImGui::IsMouseDown(0);
    result.dragged = result.hovered && ImGui::IsMouseClicked(2);

    result.toggleLevel = MouseArea(expand_.get()).isClicked(0);
    const MouseArea name(name_.get());
    const bool nameHovered = name.isHovered();
    const bool nameActive = name.isActive();
    result.select = name.isClicked(0);
    result.toggleVisibility = MouseArea(visibility_.get()).isClicked(0);

    ImDrawList* list = getDrawList();
    if (const auto fill = background(state, result.hovered, mouseDown, nameHovered, nameActive))
        list->AddRectFilled(rect.Min, rect.Max, *fill);
    if (children != 0) drawIcon(list, isOpen ? kArrowOpen : kArrowClosed, *expand_);
    drawIcon(list, archetypeIcon(entity), *icon_);
    const ImRect text = nameText_->getRect();
    list->PushClipRect(text.Min, text.Max, true);
    list->AddText(text.Min, IM_COL32_WHITE, Tumbra::Scene::getName(entity).c_str());
    list->PopClipRect();
    return result;
}

}  // namespace UI
