#pragma once

#include <bitset>
#include <cstdint>

#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/raycast_hit.h"
#include "widgets/input/mouse_events.h"

// The input device records, registry-context variables from
// InputSystem::init to InputSystem::destroy. Window pixels in 2D, world
// units in 3D unless a field says physical units.

namespace Tumbra::MouseInput {

/// Key codes 0..121 and button values 0..32 are recorded in the pressed sets.
inline constexpr std::size_t kButtonBits = 33;

struct Device {
    ecs::entity hitEntity{ecs::null};  ///< of the last hover hit, null on a miss
    double time = 0.0;                 ///< s, application time of the last press, release or move
    double pressTime = 0.0;            ///< s
    double releaseTime = 0.0;          ///< s, of the last release or move
    Math::Vector2i mousePosition{0};
    Math::Vector2i mouseDeltaPosition{0};      ///< at the last move; 0 after a press or release
    Math::Vector2i mouseRelativePosition{0};   ///< from pressPosition; 0 after a press or release
    Math::Vector3d mousePosition3d{0.0};       ///< the hover hit, or the dragged pivot
    Math::Vector3d mouseDeltaPosition3d{0.0};  ///< previous minus new, during a drag
    Math::Vector3d mousePivot3d{0.0};          ///< the hover hit in the hit body's frame
    Math::Vector3d mouseRelativePosition3d{0.0};  ///< from pressPosition3d, during a drag
    Math::Vector3d nearPosition{0.0};             ///< under the pointer on the near plane
    Math::Vector3d farPosition{0.0};              ///< under the pointer on the far plane
    Math::Vector3d hitPosition{0.0};
    Math::Vector3d hitRelativePosition{0.0};  ///< always 0
    Math::Vector3d hitNormal{0.0};
    double hitDistance = 0.0;  ///< physical units
    Math::Vector2i pressPosition{0};
    Math::Vector3d pressPosition3d{0.0};  ///< the pivot fixed at the last press
    double pressDistance = 0.0;  ///< physical units, of the pivot along the ray from the near point
    std::int32_t buttons =
        static_cast<std::int32_t>(Button::NoButton);  ///< held since the last release
    std::int32_t previousButtons =
        static_cast<std::int32_t>(Button::NoButton);  ///< at the last release
    std::int32_t modifiers = kNoModifier;             ///< of the last press
    Math::Vector2f scrollOffset{0.0f};                ///< of the last scroll
    std::bitset<kButtonBits> pressedButtons;          ///< bit n while a button of value n is held
};

/// The result of the last hover ray cast; a miss until the first.
struct HoverState {
    TmRaycastHit lastHit;
};

}  // namespace Tumbra::MouseInput

namespace Tumbra::KeyboardInput {

inline constexpr std::size_t kKeyBits = 122;

struct Device {
    std::bitset<kKeyBits> pressedKeys;                 ///< bit n while key code n is held
    std::int32_t modifiers = MouseInput::kNoModifier;  ///< of the last press or release
};

}  // namespace Tumbra::KeyboardInput

namespace Tumbra::ScriptInput {

/// Created and erased with the other two; no input path feeds it.
struct Device {};

}  // namespace Tumbra::ScriptInput
