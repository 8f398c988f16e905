"""A stage for gizmo tests on the headless context: a scene of its own with the default viewport
aimed at the origin and drawn once (so that projections and mouse rays are those of the picture),
a root node of the display's size, 2D frames with Dear ImGui's mouse set as a host sets it, window
events made through `tumbrac.hid`, and operators replaced by spies that write down their calls."""

import contextlib
import os
import types

import default_view
import imgui
import png_image
import pytest
import tumbra_testing as probe
import tumbrac as tm
from engine_state import context_state
from imgui import ImVec2
from tumbra import operator, scheduling, undo
from tumbrac import hid
from tumbrac import types as t

WIDTH, HEIGHT = 1280, 720
AWAY = (-100, -100)
FLAGS = (imgui.ImGuiWindowFlags_NoDecoration | imgui.ImGuiWindowFlags_NoBackground
         | imgui.ImGuiWindowFlags_NoMove | imgui.ImGuiWindowFlags_NoSavedSettings)


@pytest.fixture
def stage():
    """The renderer started, a solver of its own as the current scene at its start frame, the
    default viewport 20 units along +Z looking at the origin, drawn once."""
    error = probe.startRenderer(WIDTH, HEIGHT)
    if error == "no device":
        pytest.skip("No EGL device")
    assert error == ""
    tm.install()
    before = tm.scene.getCurrent()
    solver = tm.scene.create(tm.kSolver, "stage")
    undo.get_queue(solver).clear()
    try:
        assert tm.scene.setCurrent(solver) == tm.kSuccess
        host = tm.host.getInterface()
        host.setAbsoluteFrame(0)
        host.setTime(solver, "currentTime", 0.5 / host.getPlaybackRate(), False)
        view = default_view.aimed(WIDTH, HEIGHT)
        view["drawGrid"] = False
        solver["activeViewport"] = view
        view["startState"]
        made = types.SimpleNamespace(scene=solver, view=view, entities=[])
        yield made
    finally:
        tm.scene.setSelection([])
        for entity in made.entities:
            tm.scene.destroy(entity)
        tm.scene.setCurrent(before)
        tm.scene.destroy(solver)
        probe.stopRenderer()


def add_marker(stage, name, shape=tm.GeometryType.kCapsule, **values):
    """An animated marker of the stage's scene (it stays where it is put) with the values given,
    destroyed with the stage."""
    marker = tm.scene.create(tm.kMarker, name, stage.scene)
    stage.entities.append(marker)
    assert tm.scene.assign(marker, stage.scene) == tm.kSuccess
    marker["inputType"] = 2
    marker["shapeType"] = int(shape)
    for key, value in values.items():
        marker[key] = value
    return marker


def draw_scene(stage):
    """The scene evaluated and drawn, so that its changes reach the picture and the mouse rays."""
    stage.scene["startState"]
    default_view.draw(stage.view)


@pytest.fixture
def root(stage):
    node = tm.layout.Node()
    node.setWidth(WIDTH)
    node.setHeight(HEIGHT)
    return node


def frame(root, position=AWAY, left=False, draw=lambda: None, background=(0, 0, 0)):
    """One 2D frame: Dear ImGui's mouse, the layout, then `draw` in a full-display window."""
    io = imgui.GetIO()
    io.MousePos = ImVec2(*position)
    io.MouseDown[0] = left
    probe.clear(*background)
    assert probe.renderBegin2D()
    try:
        root.calculateLayout(WIDTH, HEIGHT)
        imgui.SetNextWindowPos(ImVec2(0, 0))
        imgui.SetNextWindowSize(ImVec2(WIDTH, HEIGHT))
        imgui.Begin("Gizmos", flags=FLAGS)
        try:
            draw()
        finally:
            imgui.End()
    except BaseException:
        probe.stopRenderer()  # Dear ImGui cannot end an unbalanced frame
        probe.startRenderer(WIDTH, HEIGHT)
        raise
    assert probe.renderEnd2D()


def made(root, cls):
    """A gizmo made inside a frame, as the panels make them: some widgets measure text."""
    instances = []
    frame(root, draw=lambda: instances.append(cls(root)))
    return instances[0]


@contextlib.contextmanager
def receiving(handler):
    """`handler` receives the window events that reach the scripts during the block."""
    tm.handlers.windowEvent.append(handler)
    try:
        yield
    finally:
        tm.handlers.windowEvent.remove(handler)


def move(x, y, modifiers=1):
    """The mouse moved as a host reports it between frames. Input inside a script runs a frame
    of its own, which would end the interaction with the items of the test's frames."""
    event = hid.MouseMoveEvent()
    event.position = t.Vector2i(round(x), round(y))
    event.modifiers = modifiers
    with context_state():
        hid.onMouseMoved(event)
    scheduling.flush_deferred(scheduling.kPostRender)


def button(pressed, x, y, which=hid.MouseButton.LeftButton, modifiers=1):
    event = hid.MouseButtonEvent()
    event.button = which
    event.position = t.Vector2i(round(x), round(y))
    event.modifiers = modifiers
    with context_state():
        (hid.onMousePressed if pressed else hid.onMouseReleased)(event)
    # What the handlers deferred while the event was handled runs after the frame.
    scheduling.flush_deferred(scheduling.kPostRender)


class Spy(operator.Operator):
    """Writes down its options; `change` applies a call (sign 1) or takes it back (-1)."""

    is_undoable = True
    calls = None

    def execute(self, context):
        self.parsed = self.parse_options()
        type(self).calls.append(self.parsed)
        self.change(1)
        return self.Finished

    def undo(self):
        self.change(-1)

    def redo(self):
        self.change(1)

    def change(self, sign):
        pass


# The options of the operators spied on that take them by position.
OPTIONS = {"setAttr": ["name", "value", "type", "entities"]}


@pytest.fixture
def spies(monkeypatch):
    """spies(name=change, ...) puts a spy in place of each operator named; their calls by name."""
    calls = {}

    def install(**changes):
        for name, change in changes.items():
            calls[name] = []
            options = [operator.GenericOption(option, optional=True) for option in OPTIONS.get(name, ())]
            cls = type(name, (Spy,), {"name": name, "calls": calls[name], "options": options,
                                      "change": change or Spy.change})
            monkeypatch.setitem(operator.g_registered_operators, name, cls)
        return calls

    monkeypatch.setitem(operator.g_state, "modalOperator", None)
    return install


def selecting(op, sign):
    tm.scene.setSelection(op.parsed["entities"] if sign > 0 else [])


def undo_steps(scene):
    """The undoable operators of each undo step, by name."""
    queue = undo.get_queue(scene)
    return [[op.name for op in queue.get_batch()[tick]] for tick in queue.get_stack()]


class Picture:
    """The framebuffer's RGB bytes, rows from the top."""

    def __init__(self, rgb):
        self.rgb = rgb

    def at(self, x, y):
        i = (round(y) * WIDTH + round(x)) * 3
        return tuple(self.rgb[i:i + 3])


def keep(name, png):
    """Writes a picture as gizmo/<name>.png in the working folder, to be looked at."""
    os.makedirs("gizmo", exist_ok=True)
    with open(os.path.join("gizmo", name + ".png"), "wb") as file:
        file.write(png)


def pixels(name):
    """The framebuffer, also kept as a picture."""
    rgb = probe.readPixels()
    keep(name, png_image.encode(WIDTH, HEIGHT, rgb))
    return Picture(rgb)


def centre_of(widget):
    top_left, bottom_right = widget.getTopLeft(), widget.getBottomRight()
    return ((top_left.x + bottom_right.x) / 2, (top_left.y + bottom_right.y) / 2)
