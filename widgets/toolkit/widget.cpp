#include "widgets/toolkit/widget.h"

#include <algorithm>

namespace UI {

namespace {

constexpr ImGuiButtonFlags kAllButtons = ImGuiButtonFlags_MouseButtonLeft |
                                         ImGuiButtonFlags_MouseButtonRight |
                                         ImGuiButtonFlags_MouseButtonMiddle;

/// Unequal also when either holds a NaN.
bool differs(ImVec2 a, ImVec2 b) {
    return !(a.x == b.x && a.y == b.y);
}

}  // namespace

TmWidget::TmWidget(Yoga::Node* parent) : Yoga::Node(parent) {}

TmWidget::~TmWidget() = default;

void TmWidget::draw() {
    const ImVec2 topLeft = getTopLeft();
    const ImVec2 size = getSize();
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        reset();
        return;
    }
    // Dear ImGui 1.86 has no SetNextItemAllowOverlap: the button flag and
    // SetItemAllowOverlap after the item do the same.
    ImGui::SetCursorScreenPos(topLeft);
    ImGui::InvisibleButton(getUniqueName().c_str(), size,
                           kAllButtons | ImGuiButtonFlags_AllowItemOverlap);
    ImGui::SetItemAllowOverlap();
    raiseGeometry(topLeft, size);
    readItemState();
    raiseInteraction();
}

void TmWidget::raiseGeometry(ImVec2 topLeft, ImVec2 size) {
    const bool resized = differs(size, size_);
    const bool moved = differs(topLeft, position_);
    if (resized) onResized(size);
    if (moved) onMoved(topLeft);
    if (resized || moved) onGeometryChanged(ImRect(topLeft, topLeft + size));
    position_ = topLeft;
    size_ = size;
}

void TmWidget::readItemState() {
    const bool rectHovered = ImGui::IsItemHovered(ImGuiHoveredFlags_RectOnly);
    if (!rectHovered_ && rectHovered) onEntered();
    if (rectHovered_ && !rectHovered) onExited();
    rectHovered_ = rectHovered;
    hovered_ = ImGui::IsItemHovered();
    for (int button = 0; button < 3; ++button) {
        clicked_[std::size_t(button)] = ImGui::IsItemClicked(button);
        doubleClicked_[std::size_t(button)] = hovered_ && ImGui::IsMouseDoubleClicked(button);
    }
    activated_ = ImGui::IsItemActivated();
    active_ = ImGui::IsItemActive();
    deactivated_ = ImGui::IsItemDeactivated();
    deactivatedAfterEdit_ = false;
}

void TmWidget::raiseInteraction() {
    if (hovered_) onHovered();
    if (activated_) onActivated();
    if (deactivated_) onDeactivated();
    for (int button = 0; button < 3; ++button)
        if (clicked_[std::size_t(button)]) onClicked(button);
    for (int button = 0; button < 3; ++button)
        if (doubleClicked_[std::size_t(button)]) onDoubleClicked(button);
}

void TmWidget::onClicked(int) {}
void TmWidget::onDoubleClicked(int) {}
void TmWidget::onEntered() {}
void TmWidget::onExited() {}
void TmWidget::onHovered() {}
void TmWidget::onActivated() {}
void TmWidget::onDeactivated() {}
void TmWidget::onResized(ImVec2) {}
void TmWidget::onMoved(ImVec2) {}
void TmWidget::onGeometryChanged(ImRect) {}

bool TmWidget::isActivated() const {
    return activated_;
}

bool TmWidget::isDeactivated() const {
    return deactivated_;
}

bool TmWidget::isDeactivatedAfterEdit() const {
    return deactivatedAfterEdit_;
}

void TmWidget::reset() {
    rectHovered_ = hovered_ = active_ = activated_ = deactivated_ = false;
    deactivatedAfterEdit_ = false;
    position_ = size_ = ImVec2(0.0f, 0.0f);
    clicked_ = {};
    doubleClicked_ = {};
}

void TmWidget::show() {
    reset();
    Yoga::Node::show();
}

void TmWidget::hide() {
    reset();
    Yoga::Node::hide();
}

void TmWidget::markEdited() {
    const ImGuiID id = ImGui::GetID(getUniqueName().c_str());
    // Dear ImGui aborts when another item holds the active id.
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    if (g.ActiveId == id || g.ActiveId == 0 || g.DragDropActive) ImGui::MarkItemEdited(id);
    deactivatedAfterEdit_ = true;
}

bool TmWidget::isClicked(int button) const {
    return clicked_[std::size_t(std::clamp(button, 0, 2))];
}

bool TmWidget::isDoubleClicked(int button) const {
    return doubleClicked_[std::size_t(std::clamp(button, 0, 2))];
}

bool TmWidget::isDragging(int button, float threshold) const {
    return active_ && ImGui::IsMouseDragging(std::clamp(button, 0, 2), threshold);
}

}  // namespace UI
