#pragma once

#include <imgui.h>

#include "core/export.h"
#include "widgets/layout_node/layout_node.h"

namespace UI {

/// A hit area over a node, lighter than a widget: an invisible button (left
/// button only, no overlap) over the node's rectangle, placed when the area
/// is made, and Dear ImGui's queries on it. Make it right before the
/// queries. An empty node places nothing, and every query then answers
/// false (not the state of whatever item came before).
class TM_API MouseArea {
public:
    explicit MouseArea(Yoga::Node* node);

    bool isHovered(int flags = 0) const;
    bool isActive() const;
    bool isClicked(int button = 0) const;
    bool isActivated() const;
    bool isDeactivated() const;

    /// Zero when nothing was placed.
    ImVec2 size{0.0f, 0.0f};
    ImVec2 topLeft{0.0f, 0.0f};

private:
    bool placed() const;
};

}  // namespace UI
