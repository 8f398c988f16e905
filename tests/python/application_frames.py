"""The application's interface on the headless context at 1280 x 720 with the docks open and
the arm shot of scene_file_shot.py as the current scene. `frame` draws one interface frame
(`ui.draw`) with the pointer and buttons given, as a host feeds them; `shot` keeps the
framebuffer as a PNG file for a look, `runs` records the operators run. Operators the panels
start that the catalogue does not register are stand-ins that do nothing."""

import contextlib
import os

import imgui
import png_image
import pytest
import scene_file_shot
import tumbra_testing as probe
import tumbrac as tm
from imgui import ImVec2
from https_server import serving
from tumbra import assets, layout, operator, options, scheduling, ui

WIDTH, HEIGHT = 1280, 720
AWAY = (-100, -100)
STEP = 1 / 60
HOST = tm.host.getInterface()
SHOWN = ("showLeftDock", "showRightDock", "showBottomDock", "showOutliner", "showProperties",
         "showQuickProperties")


class StandIn(operator.Operator):
    def execute(self, context):
        return self.Finished


# Operators the panels start that the catalogue may not have yet.
STAND_INS = tuple(type(name, (StandIn,), {"name": name})
                  for name in ("dragEntity", "offsetKeyframes", "panGrid", "zoomGrid", "selectGrid",
                               "clipViewDragNote", "soloTrack", "muteTrack", "monitorTrack",
                               "addSimulationTrack"))


@pytest.fixture(scope="module")
def application(tmp_path_factory):
    """The interface built, laid out and settled, with the shot current; its solver. The
    asset library's downloads go to a local server that has none."""
    os.environ["TUMBRA_PYTHON_DEVELOPER"] = "1"  # the developer panels, before the tree is built
    error = probe.startRenderer(WIDTH, HEIGHT)
    if error == "no device":
        pytest.skip("No EGL device")
    assert error == ""
    folder = tmp_path_factory.mktemp("application")
    missing = [cls for cls in STAND_INS if operator.find(cls.name) is None]
    with operator.registered(*missing), serving(folder, {}), pytest.MonkeyPatch.context() as patch:
        patch.setattr(assets, "DOMAIN", "https://localhost")
        patch.setenv("XDG_CACHE_HOME", str(folder / "cache"))
        try:
            solver = scene_file_shot.build()
            for key in SHOWN:
                options.write(key, True)
            frame()
            for key in SHOWN:
                layout.on_option_set(key)
            settle()
            yield solver
        finally:
            probe.stopRenderer()


@pytest.fixture
def tooltips(monkeypatch):
    """Every tooltip a panel sets, in order (the footer shows and clears them each frame)."""
    shown = []
    show = layout.set_tooltip

    def recorded(tooltip, timeout=0.0):
        shown.append(tooltip)
        show(tooltip, timeout)

    monkeypatch.setattr(layout, "set_tooltip", recorded)
    return shown


@pytest.fixture
def runs(monkeypatch):
    """(name, positional options, keyword options) of every operator run, as it runs."""
    done = []
    run = operator.immediate_execute

    def recorded(name, *args, **kwargs):
        done.append((name, args, kwargs))
        return run(name, *args, **kwargs)

    monkeypatch.setattr(operator, "immediate_execute", recorded)
    return done


def frame(position=AWAY, left=False, middle=False, alt=False, ctrl=False):
    """One interface frame with the pointer at `position` and the buttons and keys given, then
    the work deferred to the end of the frame."""
    io = imgui.GetIO()
    io.DeltaTime = STEP
    io.MousePos = ImVec2(*position)
    io.MouseDown[0], io.MouseDown[2] = left, middle
    io.KeyAlt, io.KeyCtrl = alt, ctrl
    probe.clear(0, 0, 0)
    assert probe.renderBegin2D()
    try:
        ui.draw()
    except BaseException:
        probe.stopRenderer()  # Dear ImGui cannot end an unbalanced frame
        raise
    assert probe.renderEnd2D()
    scheduling.flush_deferred(scheduling.kPostRender)  # as the host does after each frame


def settle(frames=40):
    """Frames until the docks' animations and the layout have come to rest."""
    for _ in range(frames):
        frame()


def click(point, **keys):
    frame(point, **keys)
    frame(point, left=True, **keys)
    frame(point, **keys)


def drag(start, end, steps=4, button="left"):
    """Presses at `start`, moves to `end` in steps and releases there."""
    held = {button: True}
    frame(start)
    frame(start, **held)
    for i in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * i / steps
        y = start[1] + (end[1] - start[1]) * i / steps
        frame((x, y), **held)
    frame(end)


def centre(node):
    top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
    return (top_left.x + bottom_right.x) / 2, (top_left.y + bottom_right.y) / 2


def shot(name):
    """The last frame's framebuffer, written as shots/<name>.png; its RGB rows from the top."""
    rgb = probe.readPixels()
    os.makedirs("shots", exist_ok=True)
    with open(os.path.join("shots", name + ".png"), "wb") as file:
        file.write(png_image.encode(WIDTH, HEIGHT, rgb))
    return rgb


def pixel(rgb, x, y):
    i = (int(y) * WIDTH + int(x)) * 3
    return tuple(rgb[i:i + 3])


@contextlib.contextmanager
def dock_tab(dock, tab):
    """The dock showing `tab` for the duration, settled."""
    panel = layout.find(dock)
    before = panel.get_index()
    panel.set_index(panel.find_tab(tab))
    settle(3)
    try:
        yield layout.find(tab)
    finally:
        panel.set_index(before)
