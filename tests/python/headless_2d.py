"""2D frames on the renderer's headless context: `started` starts the renderer on a WIDTH x HEIGHT
surface (the fixture `surface` for a test module), `frame` draws one 2D frame on black (TmRenderBegin2D/TmRenderEnd2D), `window` opens a
full-surface window in it, and `pixels` reads the framebuffer back, also written as a PNG file
for a look."""

import contextlib
import os

import imgui
import png_image
import pytest
import tumbra_testing as probe

WIDTH, HEIGHT = 320, 240
WINDOW = imgui.ImGuiWindowFlags_NoDecoration | imgui.ImGuiWindowFlags_NoSavedSettings


@contextlib.contextmanager
def started(width=WIDTH, height=HEIGHT):
    """The renderer started, as its io; None when EGL has no device."""
    error = probe.startRenderer(width, height)
    if error == "no device":
        yield None
        return
    assert error == ""
    try:
        yield imgui.GetIO()
    finally:
        probe.stopRenderer()


@pytest.fixture(scope="module")
def surface():
    """The renderer started for the tests of a module, which import this fixture."""
    with started() as io:
        if io is None:
            pytest.skip("No EGL device")
        yield io


@contextlib.contextmanager
def frame():
    """One 2D frame on a black framebuffer. A failure inside leaves the frame unbalanced, which
    Dear ImGui cannot end: the renderer is stopped instead."""
    probe.clear(0, 0, 0)
    assert probe.renderBegin2D()
    try:
        yield
    except BaseException:
        probe.stopRenderer()
        raise
    assert probe.renderEnd2D()


@contextlib.contextmanager
def window(name="Test"):
    """A full-surface window without decoration."""
    imgui.SetNextWindowPos(imgui.ImVec2(0, 0))
    imgui.SetNextWindowSize(imgui.ImVec2(WIDTH, HEIGHT))
    imgui.Begin(name, flags=WINDOW)
    yield
    imgui.End()


class Picture:
    """The framebuffer's RGB bytes, rows from the top."""

    def __init__(self, rgb, width=WIDTH, height=HEIGHT):
        self.rgb = rgb
        self.width, self.height = width, height

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def __repr__(self):
        return "<picture %dx%d>" % (self.width, self.height)


def pixels(folder, name, width=WIDTH, height=HEIGHT):
    """The framebuffer of a surface of that size, also written as <folder>/<name>.png in the
    working folder."""
    rgb = probe.readPixels()
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".png"), "wb") as file:
        file.write(png_image.encode(width, height, rgb))
    return Picture(rgb, width, height)


def near(a, b, tolerance=3):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))
