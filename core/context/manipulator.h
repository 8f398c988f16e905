#pragma once

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

/// State of the viewport manipulator. The current interaction mode is `mode`
/// while `active` is set, else kPlaybackMode.
struct TmManipulator {
    struct Display {
        bool options = true;
        bool help = true;
    };

    bool active = true;
    Tumbra::ecs::entity solverEntity{Tumbra::ecs::null};
    bool wantCaptureMouse = false;
    Tumbra::ecs::entity hovered{Tumbra::ecs::null};
    bool isDragging = false;
    Display display;
    TmMode mode = TmMode::kPlaybackMode;
};
