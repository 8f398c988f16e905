#pragma once

#include <imgui.h>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/shared/rect2d.h"

namespace UI {

/// One note entity of a simulation clip as a box on a time grid.
class TM_API Note {
public:
    struct PressState {
        bool isHovered = false;
        bool isActivated = false;
        bool isDeactivated = false;
    };

    /// The note's "start" to "end" frames (shifted by the playback range's
    /// first frame outside Live Mode) in grid row `row` of the area `bbox`,
    /// panned and zoomed (pixels per frame and per row), into the current
    /// window's draw list. A row outside the area collapses to a bar px(4)
    /// high along its nearer edge. The box is an invisible button whose id
    /// is the entity's value.
    static PressState draw(Tumbra::ecs::entity note, TmRect2D bbox, int row, ImVec2 pan,
                           ImVec2 zoom);
};

}  // namespace UI
