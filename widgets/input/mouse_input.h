#pragma once

#include "core/events/window_event.h"
#include "widgets/input/devices.h"
#include "widgets/input/mouse_events.h"
#include "widgets/input/pointer_ray.h"
#include "widgets/input/window_events.h"

// The mouse handlers: each keeps the mouse device up to date (its 2D
// position, the world ray, the hover hit and the dragged pivot), forwards
// the input to Dear ImGui, runs the headless frame and publishes a window
// event. Host thread; the device records must exist (InputSystem::init).

namespace Tumbra::MouseInput {

/// Holds the button, fixes the pivot (the hover hit, or the point at the
/// kept pressDistance along the ray) and publishes "PRESS".
void pressEvent(const ButtonEvent& event);
/// Publishes "RELEASE" from the state before the release, then releases
/// every held button at the event's position.
void releaseEvent(const ButtonEvent& event);
/// Moves the pointer: drags the pivot along the ray while a button is held,
/// else casts the hover ray; publishes "MOUSEMOVE".
void moveEvent(const MoveEvent& event);
/// Turns the wheel; publishes "WHEELUPMOUSE" or "WHEELDOWNMOUSE" for a
/// vertical offset above or below 0, nothing otherwise.
void scrollEvent(const ScrollEvent& event);

/// The mouse event of the device's state: the type of the highest held
/// button ("RIGHTMOUSE", "MIDDLEMOUSE", else "LEFTMOUSE"), device "MOUSE",
/// value "PRESS" or "RELEASE".
TmWindowEvent deviceToWindowEvent(const Device& device, bool pressed);

}  // namespace Tumbra::MouseInput
