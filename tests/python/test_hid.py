"""tumbrac.hid: the input records and enumerations, input injected as a host injects it reaching
the scripts' "windowEvent" handlers, and the ray cast under the mouse on the headless context."""

import default_view
import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import hid, registry, render, scene
from tumbrac import types as t

WIDTH, HEIGHT = 160, 120


@pytest.fixture
def received():
    """The window events the scripts' handler list receives during the test."""
    tumbrac.install()
    events = []
    tumbrac.handlers.windowEvent.append(events.append)
    yield events
    tumbrac.handlers.windowEvent.remove(events.append)


def test_module_order_and_no_constants_on_the_module():
    names = [name for name in vars(hid) if not name.startswith("__")]
    assert names == ["onMousePressed", "onMouseReleased", "onMouseMoved", "onMouseScrolled",
                     "mouseRaycast", "onKeyboardPressed", "onKeyboardReleased",
                     "onKeyboardRepeated", "onKeyboardChar", "MouseButton", "MouseButtonEvent",
                     "MouseMoveEvent", "MouseScrollEvent", "KeyboardKeyEvent",
                     "KeyboardCharEvent", "KeyboardKey"]
    assert hid.__doc__ == "Input module"
    assert not hid.onMousePressed.__doc__ and not hid.mouseRaycast.__doc__
    with pytest.raises(TypeError):
        hid.onKeyboardPressed(event=hid.KeyboardKeyEvent())  # positional only


def test_the_records_start_at_their_defaults_and_are_writable():
    button = hid.MouseButtonEvent()
    assert (button.button, button.modifiers, tuple(button.position)) == (
        hid.MouseButton.NoButton, 1, (0, 0))
    move = hid.MouseMoveEvent()
    assert (move.modifiers, tuple(move.position), tuple(move.delta)) == (1, (0, 0), (0, 0))
    assert tuple(hid.MouseScrollEvent().offset) == (0.0, 0.0)
    key = hid.KeyboardKeyEvent()
    assert (key.key, key.modifiers) == (hid.KeyboardKey.Key_None, 1)
    assert hid.KeyboardCharEvent().codepoint == 0
    key.key = hid.KeyboardKey.Key_Q
    key.modifiers = 2 | 8
    assert (key.key, key.modifiers) == (hid.KeyboardKey.Key_Q, 10)
    assert hid.MouseButtonEvent.__init__.__doc__.strip().endswith("Constructor")
    with pytest.raises(TypeError):
        hid.KeyboardCharEvent().codepoint = -1


def test_the_enumerations_are_integer_ones_with_the_engines_values():
    buttons = hid.MouseButton
    assert [(b.name, int(b)) for b in buttons] == [
        ("NoButton", 1), ("LeftButton", 2), ("MiddleButton", 4), ("RightButton", 8),
        ("ScrollUpButton", 16), ("ScrollDownButton", 32)]
    keys = hid.KeyboardKey
    assert len(keys) == 123 and [int(k) for k in keys] == list(range(123))
    assert (keys.Key_A, keys.Key_N, keys.Key_Escape, keys.Key_F1) == (19, 32, 51, 70)
    assert (keys.Key_Kp_0, keys.Key_Kp_9, keys.Key_Left_Shift, keys.Key_Last) == (95, 104, 112, 122)
    assert keys.Key_Menu + 1 == keys.Key_Unknown
    assert not hasattr(hid, "Key_A") and not hasattr(hid, "LeftButton")


def test_a_press_move_and_release_reach_the_handlers_as_window_events(received):
    press = hid.MouseButtonEvent()
    press.button = hid.MouseButton.RightButton
    press.modifiers = 4
    press.position = t.Vector2i(10, 20)
    hid.onMousePressed(press)
    move = hid.MouseMoveEvent()
    move.position = t.Vector2i(13, 24)
    hid.onMouseMoved(move)
    release = hid.MouseButtonEvent()
    release.position = t.Vector2i(13, 24)
    hid.onMouseReleased(release)
    assert [(e.type, e.value, e.device) for e in received] == [
        ("RIGHTMOUSE", "PRESS", "MOUSE"), ("MOUSEMOVE", "PRESS", "MOUSE"),
        ("RIGHTMOUSE", "RELEASE", "MOUSE")]
    assert all(type(e) is t.WindowEvent for e in received)
    assert all(e.alt and not (e.shift or e.ctrl or e.super) for e in received)
    assert tuple(received[0].mousePosition) == (10, 20)
    assert tuple(received[1].mouseDeltaPosition) == (3, 4)
    assert tuple(received[1].mouseRelativePosition) == (3, 4)
    assert received[1].hitEntity == registry.null and received[1].hitDistance == 0.0


def test_keys_and_wheel_reach_the_handlers_with_their_names(received):
    key = hid.KeyboardKeyEvent()
    key.key = hid.KeyboardKey.Key_Backslash
    key.modifiers = 2 | 16
    hid.onKeyboardPressed(key)
    hid.onKeyboardRepeated(key)
    hid.onKeyboardReleased(key)
    character = hid.KeyboardCharEvent()
    character.codepoint = ord("x")
    hid.onKeyboardChar(character)
    scroll = hid.MouseScrollEvent()
    scroll.offset = t.Vector2f(0.0, -1.0)
    hid.onMouseScrolled(scroll)
    assert [(e.type, e.value, e.device) for e in received] == [
        ("\\", "PRESS", "KEYBOARD"), ("\\", "REPEAT", "KEYBOARD"), ("\\", "RELEASE", "KEYBOARD"),
        ("WHEELDOWNMOUSE", "PRESS", "MOUSE")]
    assert all(e.shift and e.super and not e.ctrl for e in received[:3])
    assert received[0].time == 0.0


def test_a_failing_handler_is_logged_and_the_next_still_runs(received):
    def failing(event):
        raise RuntimeError("handler failed")
    tumbrac.handlers.windowEvent.insert(0, failing)
    try:
        hid.onKeyboardPressed(hid.KeyboardKeyEvent())
    finally:
        tumbrac.handlers.windowEvent.remove(failing)
    assert [e.type for e in received] == ["UNKNOWN"]


def test_window_event_fields_in_order():
    assert [name for name in vars(t.WindowEvent) if not name.startswith("_")] == [
        "type", "value", "device", "shift", "alt", "ctrl", "super", "time", "pressTime",
        "releaseTime", "mousePosition", "mouseDeltaPosition", "mouseRelativePosition",
        "mousePosition3d", "mouseDeltaPosition3d", "mouseRelativePosition3d", "mousePivot3d",
        "nearPosition", "farPosition", "hitEntity", "hitPosition", "hitNormal", "hitDistance"]
    assert t.WindowEvent.type.__doc__ == "Type of event"
    assert t.WindowEvent.device.__doc__ == "Device from which event was made"


def test_a_window_event_is_a_copy_the_handler_may_keep_and_change(received):
    hid.onKeyboardPressed(hid.KeyboardKeyEvent())
    kept = received[0]
    kept.type = "TICK"
    kept.hitPosition = t.Vector(1, 2, 3)
    assert kept.type == "TICK" and kept.hitPosition == t.Vector(1, 2, 3)
    fresh = t.WindowEvent()
    assert (fresh.type, fresh.value, fresh.device, fresh.hitEntity) == ("", "", "", registry.null)
    assert not fresh.hitEntity and not hasattr(fresh, "hitRelativePosition")


@pytest.fixture
def pictured():
    """A ball of radius 3 at the origin in a solver of its own, the current scene, at its start
    frame; the default viewport's camera 20 units along +Z looking at it, drawn once on the
    headless context so that the camera's matrices are those of the picture."""
    error = probe.startRenderer(WIDTH, HEIGHT)
    if error == "no device":
        pytest.skip("No EGL device")
    assert error == ""
    before = scene.getCurrent()
    solver = scene.create(tumbrac.kSolver, "picked")
    try:
        ball = scene.create(tumbrac.kMarker, "ball", solver)
        assert scene.assign(ball, solver) == tumbrac.kSuccess
        ball["inputType"] = 2  # animated: it stays where its animation holds it
        ball["shapeRadius"] = 3.0
        assert scene.setCurrent(solver) == tumbrac.kSuccess
        host = tumbrac.host.getInterface()
        host.setAbsoluteFrame(0)
        host.setTime(solver, "currentTime", 0.5 / host.getPlaybackRate(), False)
        assert solver["startState"] == 0
        view = default_view.aimed(WIDTH, HEIGHT)
        view["startState"]
        default_view.draw(view)
        yield ball
    finally:
        scene.setCurrent(before)
        scene.destroy(solver)
        probe.stopRenderer()


def move_to(x, y):
    event = hid.MouseMoveEvent()
    event.position = t.Vector2i(round(x), round(y))
    hid.onMouseMoved(event)


def test_the_ray_under_the_balls_pixel_hits_it_and_off_it_misses(pictured, received):
    centre = render.worldToViewport(t.Vector(0, 0, 0))
    assert abs(centre.x - WIDTH / 2) < 1 and abs(centre.y - HEIGHT / 2) < 1
    move_to(centre.x, centre.y)
    hit = hid.mouseRaycast()
    assert type(hit) is tumbrac.RaycastHit
    assert hit.entity == pictured
    assert hit.position.z == pytest.approx(3.0, abs=1e-3)  # the ball's front
    assert received[-1].hitEntity == pictured
    assert registry.ctx("Manipulator").hovered == pictured

    move_to(5, 5)
    assert hid.mouseRaycast().entity == registry.null
    assert received[-1].hitEntity == registry.null


def test_input_around_the_renderers_start_and_stop_is_still_published(received):
    error = probe.startRenderer(WIDTH, HEIGHT)
    if error == "no device":
        pytest.skip("No EGL device")
    assert error == ""
    try:
        hid.onKeyboardPressed(hid.KeyboardKeyEvent())  # its new interface context drew no frame
    finally:
        probe.stopRenderer()
    hid.onKeyboardReleased(hid.KeyboardKeyEvent())  # no interface context at all
    assert [e.value for e in received] == ["PRESS", "RELEASE"]
