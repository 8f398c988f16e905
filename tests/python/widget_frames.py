"""Frames of the script package's widgets on the headless context at the application's size:
`surface` starts the renderer for a test module, `Frames` holds a root node of the display's
size and draws frames with the mouse and keys set as a host sets them before each frame.
Presses and releases go through `imgui_input`, so drags measure as in a running interface."""

import contextlib

import headless_2d
import imgui
import imgui_input
import pytest
import tumbra_testing as probe
from imgui import ImVec2
from tumbrac import layout

WIDTH, HEIGHT = 1280, 720
AWAY = (-100, -100)
WINDOW = (imgui.ImGuiWindowFlags_NoDecoration | imgui.ImGuiWindowFlags_NoBackground
          | imgui.ImGuiWindowFlags_NoMove | imgui.ImGuiWindowFlags_NoSavedSettings)


@pytest.fixture(scope="module")
def surface():
    with headless_2d.started(WIDTH, HEIGHT) as io:
        if io is None:
            pytest.skip("No EGL device")
        yield io


def window_frame(root, width, height, draw):
    """One 2D frame on a surface of that size: the tree laid out, then `draw` in a full-display
    window; what `draw` returned."""
    assert probe.renderBegin2D()
    try:
        root.calculateLayout(width, height)
        imgui.SetNextWindowPos(ImVec2(0, 0))
        imgui.SetNextWindowSize(ImVec2(width, height))
        imgui.Begin("Widgets", flags=WINDOW)
        result = draw()
        imgui.End()
    except BaseException:
        probe.stopRenderer()  # Dear ImGui cannot end an unbalanced frame
        probe.startRenderer(width, height)
        raise
    assert probe.renderEnd2D()
    return result


class Frames:
    """The root node and the pointer; `frame` lays out the tree and calls `draw` inside a
    full-display window; `click` is a frame of hover, then a press frame and a release frame."""

    def __init__(self, io):
        self.io = io
        self.root = layout.Node()
        self.root.setWidth(WIDTH)
        self.root.setHeight(HEIGHT)
        self.position = AWAY

    def frame(self, draw=lambda: None, wheel=0.0):
        self.io.MousePos = ImVec2(*self.position)
        self.io.MouseWheel = wheel
        probe.clear(0, 0, 0)
        return window_frame(self.root, WIDTH, HEIGHT, draw)

    def make(self, factory, *args, **kwargs):
        """A widget built inside a frame, as the interface builds them (text sizes need one)."""
        return self.frame(lambda: factory(*args, **kwargs))

    def move(self, x, y, draw=lambda: None):
        self.position = (x, y)
        imgui_input.move_to(self.io, x, y)
        return self.frame(draw)

    def press(self, x, y, draw=lambda: None, button=0):
        self.position = (x, y)
        imgui_input.press(self.io, button, x, y)
        return self.frame(draw)

    def release(self, draw=lambda: None, button=0):
        imgui_input.release(self.io, button)
        return self.frame(draw)

    def click(self, x, y, draw=lambda: None, button=0):
        """The pointer moved there for a frame, then pressed and released: the draw's results
        of the press frame and of the release frame."""
        self.move(x, y, draw)
        return self.press(x, y, draw, button), self.release(draw, button)

    def pixels(self, name):
        return headless_2d.pixels("widgets", name, WIDTH, HEIGHT)

    @contextlib.contextmanager
    def keys(self, *indices):
        """Keys held (io.KeysDown indices) for the frames of the block."""
        for index in indices:
            self.io.KeysDown[index] = True
        try:
            yield
        finally:
            for index in indices:
                self.io.KeysDown[index] = False


@pytest.fixture
def frames(surface, imgui_io):
    """A fresh root and pointer; one frame first, so that the window exists for the pointer."""
    canvas = Frames(surface)
    canvas.frame()
    return canvas


def place(node, left, top, width, height):
    """Puts a node at a fixed rectangle of its parent."""
    node.setPositionType(layout.Position.Absolute)
    node.setPosition(left, edge=layout.Edge.Left)
    node.setPosition(top, edge=layout.Edge.Top)
    node.setWidth(width)
    node.setHeight(height)
    return node
