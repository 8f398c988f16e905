"""Dear ImGui's real io, put in the state a test needs. `imgui_io` gives the io of the library's
context and puts back afterwards what the tests change. `press`, `move_to` and `release` move the
mouse as Dear ImGui follows it from frame to frame (it measures a drag in NewFrame, which these
tests do not run), so that its drag test answers as it would. `active_item` holds an interface
item active through a real 2D frame on a headless context."""

import math

import imgui
import pytest
import tumbra_testing as probe

BUTTONS = 3
FIELDS = ("WantCaptureMouse", "WantCaptureKeyboard", "DeltaTime", "MouseDragThreshold", "MousePos")


def press(io, button, x, y):
    io.MouseDown[button] = True
    io.MousePos = io.MouseClickedPos[button] = imgui.ImVec2(x, y)
    io.MouseDragMaxDistanceSqr[button] = 0.0


def move_to(io, x, y):
    io.MousePos = imgui.ImVec2(x, y)
    for button in range(BUTTONS):
        if io.MouseDown[button]:
            start = io.MouseClickedPos[button]
            travel = math.dist((start.x, start.y), (x, y))
            io.MouseDragMaxDistanceSqr[button] = max(io.MouseDragMaxDistanceSqr[button], travel * travel)


def release(io, button):
    io.MouseDown[button] = False


@pytest.fixture
def imgui_io():
    io = imgui.GetIO()
    saved = {name: getattr(io, name) for name in FIELDS}
    try:
        yield io
    finally:
        for name, value in saved.items():
            setattr(io, name, value)
        for button in range(BUTTONS):
            io.MouseDown[button] = False
            io.MouseDragMaxDistanceSqr[button] = 0.0


def _button_frame(down):
    """A frame with an invisible button under the mouse, held when `down`."""
    io = imgui.GetIO()
    io.MousePos = imgui.ImVec2(10, 10)
    io.MouseDown[0] = down
    assert probe.renderBegin2D()
    imgui.SetNextWindowPos(imgui.ImVec2(0, 0))
    imgui.SetNextWindowSize(imgui.ImVec2(40, 40))
    imgui.Begin("Holder", flags=imgui.ImGuiWindowFlags_NoDecoration)
    imgui.InvisibleButton("held", imgui.ImVec2(20, 20))
    imgui.End()
    assert probe.renderEnd2D()


@pytest.fixture
def active_item():
    """An item held with the left button (Dear ImGui's active item) between frames."""
    try:
        error = probe.startRenderer(64, 64)
        if error == "no device":
            pytest.skip("No EGL device")
        assert error == ""
        _button_frame(False)
        _button_frame(True)
        assert imgui.IsAnyItemActive()
        yield
        _button_frame(False)
    finally:
        probe.stopRenderer()
