"""The application's interface (`ui`) at 1280 x 720 on the headless context, with the
sample scene (scene_file_shot) current, driven frame by frame with a scripted mouse and
modifier keys. `app` is the fixture of a test module; `frame`, `click` and `drag` run whole
host frames (the 3D views, then the interface); `shot` reads the picture back and writes it
as a PNG file for a look."""

import contextlib
import os

import imgui
import png_image
import pytest
import scene_file_shot
import tumbra_testing as probe
import tumbrac as tm
from imgui import ImVec2
from tumbrac import types as t

from tumbra import events, layout, operator, ui, util

WIDTH, HEIGHT = 1280, 720
AWAY = (-100, -100)
VIEWPORTS = (t.Default.kViewport1, t.Default.kViewport2, t.Default.kViewport3, t.Default.kViewport4)
SHOTS = os.path.join(os.getcwd(), "panel_shots")


def aim_cameras():
    for which in VIEWPORTS:
        camera = tm.scene.getDefault(which)["camera"]
        camera["easeFactor"] = 0.0
    camera = tm.scene.getDefault(t.Default.kViewport1)["camera"]
    camera["position"] = t.Vector(5, 50, 0)
    camera["distance"] = 120.0
    camera["pitch"], camera["yaw"] = 0.0, 0.0


@pytest.fixture(scope="module")
def app():
    """The panels by name, drawn once, over the sample scene."""
    error = probe.startRenderer(WIDTH, HEIGHT)
    if error == "no device":
        pytest.skip("No EGL device")
    assert error == ""
    before = tm.scene.getCurrent()
    try:
        solver = scene_file_shot.build()
        solver["startState"]
        tm.host.getInterface().setPlaybackRange(10, 90, 0, 100)
        aim_cameras()
        frame()
        frame()
        panels = {name: layout.find(name) for name in ("header", "viewport", "footer")}
        panels["scene"] = solver
        yield panels
    finally:
        layout.clear()
        util.unset_called(ui.build)
        tm.scene.setCurrent(before)
        probe.stopRenderer()


def frame(position=AWAY, left=False, right=False, middle=False, shift=False, ctrl=False, alt=False,
          dt=1.0 / 60.0, during=None, after=None):
    """One host frame: a tick, then the 3D frame with the interface drawn (the panel tree is built at the first), which
    must print no traceback. `during` runs in the frame before the interface draws, `after` once it has drawn (as
    the host's input arrives while a frame is open)."""
    io = imgui.GetIO()
    io.MousePos = ImVec2(*position)
    io.MouseDown[0], io.MouseDown[1], io.MouseDown[2] = left, right, middle
    io.KeyShift, io.KeyCtrl, io.KeyAlt = shift, ctrl, alt
    io.DeltaTime = dt
    events.on_tick()
    probe.clear(0, 0, 0)
    tm.ui.clearBuffer()
    probe.renderBegin()
    try:
        if during is not None:
            during()
        ui.draw()
        if after is not None:
            after()
    except BaseException:
        probe.stopRenderer()  # Dear ImGui cannot end an unbalanced frame
        probe.startRenderer(WIDTH, HEIGHT)
        raise
    probe.renderEnd()
    printed = tm.ui.getBuffer()
    assert "Traceback" not in printed, printed


def click(position, **modifiers):
    """A left click: the pointer arrives, presses and lets go over three frames."""
    frame(position, **modifiers)
    frame(position, left=True, **modifiers)
    frame(position, **modifiers)


def drag(start, end, steps=4, **modifiers):
    """A left drag from start to end; the button is let go at the end."""
    frame(start, **modifiers)
    frame(start, left=True, **modifiers)
    for step in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * step / steps
        y = start[1] + (end[1] - start[1]) * step / steps
        frame((x, y), left=True, **modifiers)
    frame(end, **modifiers)


def device(kind, x, y):
    """An event of the mouse device (a call): "move", or "press" or "release" of the left button."""
    position = t.Vector2i(round(x), round(y))

    def send():
        if kind == "move":
            event = tm.hid.MouseMoveEvent()
            event.position = position
            tm.hid.onMouseMoved(event)
            return
        event = tm.hid.MouseButtonEvent()
        event.button = tm.hid.MouseButton.LeftButton
        event.position = position
        (tm.hid.onMousePressed if kind == "press" else tm.hid.onMouseReleased)(event)

    return send


def device_click(position):
    """A left click of the mouse device, the interface following the pointer."""
    frame(position, after=device("move", *position))
    frame(position, left=True, after=device("press", *position))
    frame(position, after=device("release", *position))


def centre(node):
    top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
    return ((top_left.x + bottom_right.x) / 2, (top_left.y + bottom_right.y) / 2)


class Picture:
    """The framebuffer's RGB bytes, rows from the top."""

    def __init__(self, rgb):
        self.rgb = rgb

    def at(self, x, y):
        i = (int(y) * WIDTH + int(x)) * 3
        return tuple(self.rgb[i:i + 3])


def shot(name):
    """The last frame's picture, also written as panel_shots/<name>.png."""
    rgb = probe.readPixels()
    os.makedirs(SHOTS, exist_ok=True)
    with open(os.path.join(SHOTS, name + ".png"), "wb") as file:
        file.write(png_image.encode(WIDTH, HEIGHT, rgb))
    return Picture(rgb)


def rgb(packed):
    """The (r, g, b) of a packed 0xAABBGGRR colour."""
    return (packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF)


def spy(name, calls):
    """An operator class that only writes down the keywords of each call (the positional
    options under "args")."""

    class Spy(operator.Operator):
        def execute(self, context):
            calls.append((name, dict(self.kwargs, **({"args": self.args} if self.args else {}))))
            return self.Finished

    Spy.name = name
    return Spy


@contextlib.contextmanager
def spied(*names):
    """The named operators replaced, for the block, by spies; the calls they got."""
    calls = []
    replaced = [operator.find(name) for name in names]
    for cls in replaced:
        if cls is not None:
            operator.unregister(cls)
    try:
        with operator.registered(*(spy(name, calls) for name in names)):
            yield calls
    finally:
        for cls in replaced:
            if cls is not None:
                operator.register(cls)
