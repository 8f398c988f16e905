#pragma once

#include <cstdint>

#include "core/math/types.h"

// The host's mouse input records, passed to the handlers unchanged.

namespace Tumbra::MouseInput {

/// Mouse buttons as bits.
enum class Button : std::int32_t {
    NoButton = 1,
    LeftButton = 2,
    MiddleButton = 4,
    RightButton = 8,
    ScrollUpButton = 16,
    ScrollDownButton = 32,
};

/// Modifier bits of the mouse and keyboard records.
enum Modifier : std::int32_t {
    kNoModifier = 1,
    kShift = 2,
    kAlt = 4,
    kCtrl = 8,
    kSuper = 16,
};

/// A button pressed or released.
struct ButtonEvent {
    Button button = Button::NoButton;
    std::int32_t modifiers = kNoModifier;  ///< Modifier bits
    Math::Vector2i position{0};            ///< window pixels
};

/// The pointer moved; the handler derives the delta itself.
struct MoveEvent {
    std::int32_t modifiers = kNoModifier;  ///< not read
    Math::Vector2i position{0};            ///< window pixels
    Math::Vector2i delta{0};               ///< not read
};

/// The wheel turned.
struct ScrollEvent {
    Math::Vector2f offset{0.0f};  ///< x, then y (positive: up)
};

}  // namespace Tumbra::MouseInput
