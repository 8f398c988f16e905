#include "widgets/input/mouse_input.h"

#include <cmath>

#include "core/components/drawable_changed_component.h"
#include "core/context/application_state.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "widgets/input/imgui_input.h"
#include "widgets/input/modifier_flags.h"

namespace Tumbra::MouseInput {

namespace {

constexpr std::int32_t bit(Button button) {
    return static_cast<std::int32_t>(button);
}

Device& device() {
    return TmGlobals->get<Device>();
}

double applicationTime() {
    return TmGlobals->get<TmApplicationStateComponent>().currentTime;
}

bool isNavigating() {
    return TmGlobals->get<TmApplicationStateComponent>().isNavigating;
}

/// Dear ImGui's index of a pressed button: 0 left, 1 right, 2 any other.
int pressIndex(Button button) {
    if (button == Button::LeftButton) return 0;
    return button == Button::RightButton ? 1 : 2;
}

/// Dear ImGui's index of a release, from the held buttons: middle over right over left.
int releaseIndex(std::int32_t buttons) {
    if (buttons & bit(Button::MiddleButton)) return 2;
    return buttons & bit(Button::RightButton) ? 1 : 0;
}

/// Takes the hover hit: the device's hit fields, the manipulator's hovered
/// entity, and the body's drawable marked as changed.
void hover(Device& mouse) {
    const TmRaycastHit hit = raycast(mouse);
    TmGlobals->get<HoverState>().lastHit = hit;
    mouse.hitPosition = hit.position;
    mouse.hitNormal = hit.normal;
    mouse.hitDistance = hit.distance;
    mouse.mousePosition3d = hit.position;
    mouse.mousePivot3d = hit.relativePosition;
    mouse.hitEntity = hit.entity;
    TmGlobals->get<TmManipulator>().hovered = hit.entity;
    if (hit.entity == ecs::null || !TmRegistry.valid(hit.entity)) return;
    // Through the patch, so that the update listeners see the change.
    if (TmRegistry.all_of<TmDrawableChangedComponent>(hit.entity))
        TmRegistry.patch<TmDrawableChangedComponent>(
            hit.entity, [](TmDrawableChangedComponent& changed) { changed.value = true; });
}

/// Carries the pivot along the ray at the press distance.
void drag(Device& mouse) {
    const Math::Vector3d moved = pointAlong(pointerRay(mouse), mouse.pressDistance);
    mouse.mouseDeltaPosition3d = mouse.mousePosition3d - moved;
    mouse.mousePosition3d = moved;
    mouse.mouseRelativePosition3d = moved - mouse.pressPosition3d;
}

}  // namespace

void pressEvent(const ButtonEvent& event) {
    Device& mouse = device();
    mouse.time = mouse.pressTime = applicationTime();
    mouse.mousePosition = event.position;
    mouse.mouseDeltaPosition = mouse.mouseRelativePosition = Math::Vector2i(0);
    mouse.buttons |= bit(event.button);
    mouse.modifiers = event.modifiers;
    const auto value = static_cast<std::size_t>(event.button);
    if (value < kButtonBits) mouse.pressedButtons.set(value);
    mouse.pressPosition = event.position;
    if (!isNavigating()) {
        _viewportToWorld(mouse);
        mouse.mouseDeltaPosition3d = mouse.mouseRelativePosition3d = Math::Vector3d(0.0);
    }
    ImGuiInput::addMouseButtonEvent(pressIndex(event.button), true);
    ImGuiInput::headlessFrame();
    if (TmGlobals->get<HoverState>().lastHit.entity != ecs::null) {
        mouse.pressPosition3d = mouse.mousePosition3d;
        mouse.pressDistance = mouse.hitDistance;
    } else {
        mouse.pressPosition3d = pointAlong(pointerRay(mouse), mouse.pressDistance);
    }
    emitWindowEvent(deviceToWindowEvent(mouse, true));
}

void releaseEvent(const ButtonEvent& event) {
    Device& mouse = device();
    emitWindowEvent(deviceToWindowEvent(mouse, false));
    ImGuiInput::addMouseButtonEvent(releaseIndex(mouse.buttons), false);
    ImGuiInput::headlessFrame();
    mouse.time = mouse.releaseTime = applicationTime();
    mouse.mousePosition = event.position;
    mouse.previousButtons = mouse.buttons;
    mouse.mouseDeltaPosition = mouse.mouseRelativePosition = Math::Vector2i(0);
    mouse.buttons = bit(Button::NoButton);
    mouse.pressedButtons.reset();
}

void moveEvent(const MoveEvent& event) {
    Device& mouse = device();
    mouse.time = mouse.releaseTime = applicationTime();
    mouse.mouseDeltaPosition = event.position - mouse.mousePosition;
    mouse.mousePosition = event.position;
    mouse.mouseRelativePosition = event.position - mouse.pressPosition;
    _viewportToWorld(mouse);
    ImGuiInput::addMousePosEvent(static_cast<float>(event.position.x),
                                 static_cast<float>(event.position.y));
    ImGuiInput::headlessFrame();
    TmGlobals->get<TmManipulator>().hovered = ecs::null;
    const bool dragging = mouse.pressedButtons.any();
    if (dragging)
        drag(mouse);
    else if (!std::isnan(mouse.nearPosition.x) && !ImGuiInput::wantCaptureMouse() &&
             !isNavigating())
        hover(mouse);
    TmWindowEvent published = deviceToWindowEvent(mouse, dragging);
    published.type = "MOUSEMOVE";
    emitWindowEvent(published);
}

void scrollEvent(const ScrollEvent& event) {
    Device& mouse = device();
    mouse.scrollOffset = event.offset;
    ImGuiInput::addMouseWheelEvent(event.offset.x, event.offset.y);
    ImGuiInput::headlessFrame();
    // NaN compares false both ways and publishes nothing, as 0 does.
    if (!(event.offset.y > 0.0f) && !(event.offset.y < 0.0f)) return;
    TmWindowEvent published = deviceToWindowEvent(mouse, true);
    published.type = event.offset.y > 0.0f ? "WHEELUPMOUSE" : "WHEELDOWNMOUSE";
    emitWindowEvent(published);
}

TmWindowEvent deviceToWindowEvent(const Device& device, bool pressed) {
    TmWindowEvent event;
    if (device.buttons & bit(Button::RightButton))
        event.type = "RIGHTMOUSE";
    else if (device.buttons & bit(Button::MiddleButton))
        event.type = "MIDDLEMOUSE";
    else
        event.type = "LEFTMOUSE";
    event.value = pressed ? "PRESS" : "RELEASE";
    event.device = "MOUSE";
    setModifierFlags(event, device.modifiers);
    event.time = device.time;
    event.pressTime = device.pressTime;
    event.releaseTime = device.releaseTime;
    event.mousePosition = device.mousePosition;
    event.mouseDeltaPosition = device.mouseDeltaPosition;
    event.mouseRelativePosition = device.mouseRelativePosition;
    event.mousePosition3d = device.mousePosition3d;
    event.mouseDeltaPosition3d = device.mouseDeltaPosition3d;
    event.mouseRelativePosition3d = device.mouseRelativePosition3d;
    event.mousePivot3d = device.mousePivot3d;
    event.nearPosition = device.nearPosition;
    event.farPosition = device.farPosition;
    event.hit.entity = device.hitEntity;
    event.hit.position = device.hitPosition;
    event.hit.normal = device.hitNormal;
    event.hit.distance = device.hitDistance;
    return event;
}

}  // namespace Tumbra::MouseInput
