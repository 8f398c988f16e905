"""A stand-in for the Dear ImGui calls of the script package that the module
`imgui` does not bind yet: `GetIO` (the capture flags and the frame time),
`IsAnyItemActive` and the drag test `IsMouseDragging`. The tests set its
fields to put the interface in the state they need; `press`, `move_to` and
`release` move the mouse as Dear ImGui follows it."""

import math
import types

import imgui
import pytest

BUTTONS = 3


def press(io, button, x, y):
    io.MouseDown[button] = True
    io.MousePos = io.MouseClickedPos[button] = (x, y)
    io.MouseDragMaxDistance[button] = 0.0


def move_to(io, x, y):
    io.MousePos = (x, y)
    for button in range(BUTTONS):
        if io.MouseDown[button]:
            travel = math.dist(io.MouseClickedPos[button], io.MousePos)
            io.MouseDragMaxDistance[button] = max(io.MouseDragMaxDistance[button], travel)


def release(io, button):
    io.MouseDown[button] = False


def is_mouse_dragging(io, button, lock_threshold=-1.0):
    """Held, and moved farther than the threshold since the press, as Dear ImGui tests it."""
    threshold = io.MouseDragThreshold if lock_threshold < 0.0 else lock_threshold
    return io.MouseDown[button] and io.MouseDragMaxDistance[button] >= threshold


@pytest.fixture
def imgui_io(monkeypatch):
    io = types.SimpleNamespace(WantCaptureMouse=False, WantCaptureKeyboard=False, DeltaTime=1.0 / 60.0,
                               AnyItemActive=False, MouseDragThreshold=6.0, MousePos=(0.0, 0.0),
                               MouseDown=[False] * BUTTONS, MouseClickedPos=[(0.0, 0.0)] * BUTTONS,
                               MouseDragMaxDistance=[0.0] * BUTTONS)
    monkeypatch.setattr(imgui, "GetIO", lambda: io, raising=False)
    monkeypatch.setattr(imgui, "IsAnyItemActive", lambda: io.AnyItemActive, raising=False)
    monkeypatch.setattr(imgui, "IsMouseDragging", lambda *args: is_mouse_dragging(io, *args), raising=False)
    return io
