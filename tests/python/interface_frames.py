"""Frames of the script interface on the headless context (headless_2d), as the library runs
them: a tick of main.py, then one 2D frame in which `draw` runs (by default the layout's update
and draw passes inside a full-display window "Tm.Root"). Nothing drawn may print a traceback.

Input goes through the mouse device (`mouse`) inside a frame: between frames each device
event of the headless library runs an empty interface frame of its own, which would take a
click away from the panels. `frames(count, *inputs)` runs the inputs in its first frame, so
that the next one takes them."""

import __main__ as main
import imgui
import tumbrac as tm
from headless_2d import frame
from tumbra import layout
from tumbrac import hid
from tumbrac import types as t

WINDOW = imgui.ImGuiWindowFlags_NoDecoration | imgui.ImGuiWindowFlags_NoBackground


def layout_passes():
    imgui.SetNextWindowPos(imgui.ImVec2(0, 0))
    imgui.SetNextWindowSize(imgui.GetIO().DisplaySize)
    imgui.Begin("Tm.Root", flags=WINDOW)
    layout.update()
    layout.draw()
    imgui.End()


def frames(count=1, *inputs, draw=layout_passes):
    tm.ui.clearBuffer()
    for index in range(count):
        main.tick()
        with frame():
            for call in inputs if index == 0 else ():
                call()
            draw()
    printed = tm.ui.getBuffer()
    assert "Traceback" not in printed, printed


def act(*inputs, draw=layout_passes):
    """A frame that takes the inputs, and the frame that acts on them."""
    frames(2, *inputs, draw=draw)


def centre(node):
    top_left, size = node.getTopLeft(), node.getSize()
    return top_left.x + size.x / 2, top_left.y + size.y / 2


def mouse(kind, x, y):
    """An input (a call) of the mouse device: "move", "press" or "release" of the left button."""
    position = t.Vector2i(round(x), round(y))

    def send():
        if kind == "move":
            event = hid.MouseMoveEvent()
            event.position = position
            hid.onMouseMoved(event)
            return
        event = hid.MouseButtonEvent()
        event.button = hid.MouseButton.LeftButton
        event.position = position
        (hid.onMousePressed if kind == "press" else hid.onMouseReleased)(event)

    return send


def click(x, y, draw=layout_passes):
    act(mouse("move", x, y), draw=draw)
    act(mouse("press", x, y), draw=draw)
    act(mouse("release", x, y), draw=draw)
