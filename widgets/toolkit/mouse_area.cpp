#include "widgets/toolkit/mouse_area.h"

namespace UI {

MouseArea::MouseArea(Yoga::Node* node) {
    const ImVec2 nodeSize = node->getSize();
    if (nodeSize.x == 0.0f || nodeSize.y == 0.0f) return;
    size = nodeSize;
    topLeft = node->getTopLeft();
    ImGui::SetCursorScreenPos(topLeft);
    ImGui::InvisibleButton(node->getUniqueName().c_str(), size);
}

bool MouseArea::placed() const {
    return size.x != 0.0f && size.y != 0.0f;
}

bool MouseArea::isHovered(int flags) const {
    return placed() && ImGui::IsItemHovered(flags);
}

bool MouseArea::isActive() const {
    return placed() && ImGui::IsItemActive();
}

bool MouseArea::isClicked(int button) const {
    return placed() && ImGui::IsItemClicked(button);
}

bool MouseArea::isActivated() const {
    return placed() && ImGui::IsItemActivated();
}

bool MouseArea::isDeactivated() const {
    return placed() && ImGui::IsItemDeactivated();
}

}  // namespace UI
