#pragma once

#include <string>

#include "core/math/types.h"
#include "core/shared/raycast_hit.h"

/// One input event as the script layer sees it, sent at once by the mouse
/// and keyboard devices for every host input event. Positions are window
/// pixels (2D) and world units (3D).
struct TmWindowEvent {
    std::string type;    ///< "LEFTMOUSE", "MOUSEMOVE", ... or the key's name
    std::string value;   ///< "PRESS", "RELEASE" or "REPEAT"
    std::string device;  ///< "MOUSE" or "KEYBOARD"
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
    bool super = false;
    double time = 0.0;         ///< s, application time
    double pressTime = 0.0;    ///< s
    double releaseTime = 0.0;  ///< s
    Tumbra::Math::Vector2i mousePosition{0};
    Tumbra::Math::Vector2i mouseDeltaPosition{0};
    Tumbra::Math::Vector2i mouseRelativePosition{0};
    Tumbra::Math::Vector3d mousePosition3d{0.0};
    Tumbra::Math::Vector3d mouseDeltaPosition3d{0.0};
    Tumbra::Math::Vector3d mouseRelativePosition3d{0.0};
    Tumbra::Math::Vector3d mousePivot3d{0.0};
    Tumbra::Math::Vector3d nearPosition{0.0};
    Tumbra::Math::Vector3d farPosition{0.0};
    /// The pointer's hover hit; its relative position is never set.
    TmRaycastHit hit;
};
