"""The light, scene-scale and play-instrument gizmos on the headless context: the instrument list
and its keys, a press that starts the play-instrument operator, the scene-scale handle dragged
with Dear ImGui's mouse (clamped, one undo step), the light dial's double click and the light
dragged across the scene."""

import time
import types

import imgui
import pytest
import tumbrac as tm
from gizmo_stage import (AWAY, add_marker, button, draw_scene, frame, made, move, pixels,  # noqa: F401
                         receiving, root, spies, stage, undo_steps)
from tumbra import gizmo as framework
from tumbra import layout, operator, undo
from tumbra.gizmos import drawing
from tumbra.gizmos.light import DEFAULT_DIRECTION, Light, dashed_line
from tumbra.gizmos.play_instrument import INSTRUMENTS, PlayInstrument, index_to_name, name_to_index
from tumbra.gizmos.scene_scale import SceneScale
from tumbrac import types as t

ORDER = ["pinch", "fk", "ik", "attach", "drop", "tense", "mask", "restore", "simpleTense"]


@pytest.fixture(autouse=True)
def no_tooltips(monkeypatch):
    monkeypatch.setattr(layout, "set_tooltip", lambda text: None, raising=False)


@pytest.fixture
def instrument_option():
    """The instrument option as it was, put back afterwards."""
    before = framework.get_option("playInstrument", "instrument")
    yield
    framework.set_option("playInstrument", "instrument", before)


def key(kind, value="PRESS"):
    return types.SimpleNamespace(type=kind, value=value, device="KEYBOARD", ctrl=False, shift=False,
                                 alt=False, super=False)


def test_the_instruments_are_listed_in_the_preferred_order():
    assert [item.name for item in INSTRUMENTS] == ORDER
    assert [item.index for item in INSTRUMENTS] == list(range(len(ORDER)))
    simple = INSTRUMENTS[ORDER.index("simpleTense")]
    found = tm.instrument.find("simpleTense")
    assert simple.icon == found.icon and simple.tooltip == found.summary()
    assert simple.label == (found.label or "Simple Tense")
    assert (name_to_index("mask"), name_to_index("nothing")) == (6, 0)
    assert (index_to_name(2), index_to_name(99), index_to_name(-1)) == ("ik", "pinch", "pinch")


def test_digits_pick_an_instrument_and_ctrl_holds_the_mask(stage, root, instrument_option):
    first, second = made(root, PlayInstrument), made(root, PlayInstrument)
    assert first.modal(key("3")) is True
    assert framework.get_option("playInstrument", "instrument") == 2
    assert second.parse_options()["instrument"] == 2  # the value belongs to the class
    assert first.modal(key("LEFT_CONTROL")) is True
    assert second.parse_options()["instrument"] == name_to_index("mask")
    assert first.modal(key("LEFT_CONTROL", "RELEASE")) is True
    assert second.parse_options()["instrument"] == 2
    assert first.modal(key("RIGHT_CONTROL", "RELEASE")) is True  # nothing remembered: kept
    assert second.parse_options()["instrument"] == 2
    assert first.modal(key("0")) is False and first.modal(key("A")) is False
    assert first.modal(key("3", "REPEAT")) is False


class Playing(operator.Operator):
    """A modal stand-in for the play-instrument operator: writes down its options and events."""

    name = "playInstrument"
    options = []
    calls = []

    def execute(self, context):
        type(self).calls.append(("execute", self.parse_options()))
        return self.RunningModal

    def modal(self, context, event):
        type(self).calls.append(("modal", event.type, event.value))
        return self.RunningModal


@pytest.fixture
def playing(monkeypatch, spies):
    selected = spies(select=None)["select"]
    Playing.calls = []
    monkeypatch.setitem(operator.g_registered_operators, "playInstrument", Playing)
    yield selected, Playing.calls
    operator.cancel()


def mouse_press(kind, **fields):
    return types.SimpleNamespace(type=kind, value="PRESS", device="MOUSE", ctrl=False, shift=False,
                                 alt=False, super=False, **fields)


def test_a_press_on_a_simulated_marker_starts_the_instrument(stage, root, playing, instrument_option):
    selected, calls = playing
    marker = add_marker(stage, "played", tm.GeometryType.kSphere, shapeRadius=3.0)
    draw_scene(stage)
    gizmo = made(root, PlayInstrument)
    framework.set_option("playInstrument", "instrument", 1)
    centre = tm.render.worldToViewport(t.Vector(0, 0, 0))
    move(centre.x, centre.y)
    event = mouse_press("LEFTMOUSE")
    assert gizmo.modal(event) is False  # animated: not played
    assert selected == [] and calls == []
    marker["inputType"] = 3  # simulated
    assert gizmo.modal(event) is False  # played, yet not handled: the operator takes the drag
    assert selected == [{"entities": [marker], "undoable": False}]
    assert calls == [("execute", {"instrument": "fk", "relaxCount": 5, "pressure": 1.0,
                                  "unmaskOnDrag": True, "pivot": 0}),
                     ("modal", "LEFTMOUSE", "PRESS")]
    assert gizmo.modal(mouse_press("RIGHTMOUSE")) is False and len(calls) == 2
    tm.scene.setSelection([marker])
    move(5, 5)
    gizmo.modal(mouse_press("MIDDLEMOUSE"))  # the lead, wherever the mouse is
    assert selected[-1] == {"entities": [marker], "undoable": False}


def set_scene_attribute(op, sign):
    """setAttr on the scene: the value given, and back to the one before on undo."""
    scene = op.parsed["entities"][0]
    if sign > 0:
        op.before = scene[op.parsed["name"]]
    scene[op.parsed["name"]] = op.parsed["value"] if sign > 0 else op.before


def drawn(root, gizmo, position=AWAY, left=False):
    frame(root, position, left, draw=lambda: gizmo._draw(framework.get_context()), background=(60, 60, 60))


def screen(point):
    pixel = tm.render.worldToViewport(point)
    return pixel.x, pixel.y


@pytest.fixture
def small_view(stage):
    """The camera 600 units away, so that the head of a human of 190 is in the picture."""
    camera = stage.view["camera"]
    camera["distance"] = 600.0
    camera["position"] = t.Vector(0, 150, 0)
    draw_scene(stage)
    return stage


def test_dragging_the_head_sets_the_scene_scale_in_one_undo_step(small_view, root, spies):
    stage = small_view
    calls = spies(setAttr=set_scene_attribute)["setAttr"]
    gizmo = SceneScale(root)
    gizmo.z_up = False
    drawn(root, gizmo)
    head = screen(t.Vector(0, 190, 0))
    drawn(root, gizmo, head)
    drawn(root, gizmo, head, left=True)
    assert gizmo.dragging and gizmo.editing
    higher = screen(t.Vector(0, 285, 0))
    with receiving(gizmo.modal):
        move(*higher)
        assert stage.scene["sceneScale"] == pytest.approx(1.5, abs=0.02)
        drawn(root, gizmo, higher, left=True)
        pixels("scene_scale_dragged")  # to be looked at
        button(False, *higher)
        drawn(root, gizmo, higher)
    assert [(call["value"], call["undoable"]) for call in calls[-2:]] == [
        (1.0, False), (pytest.approx(1.5, abs=0.02), True)]
    assert all(call["undoable"] is False for call in calls[:-1])
    assert undo_steps(stage.scene) == [["setAttr"]]
    undo.get_queue(stage.scene).undo()
    assert stage.scene["sceneScale"] == 1.0


def line_through(x, y, z, axis):
    """A mouse event whose line runs through (x, y, z) along the axis given."""
    point = t.Vector(x, y, z)
    return types.SimpleNamespace(type="MOUSEMOVE", value="PRESS", device="MOUSE", ctrl=False,
                                 shift=False, alt=False, super=False,
                                 nearPosition=point + axis * 1000.0, farPosition=point - axis * 1000.0)


# (Z up, the point the mouse line passes, its direction, the scale set)
HEIGHTS = [
    (False, (5, 380, 0), (0, 0, 1), 2.0),
    (True, (5, 0, 380), (0, 1, 0), 2.0),
    (False, (5, 0.5, 0), (0, 0, 1), 0.01),  # held at 1.9 units
    (False, (5, 10 ** 6, 0), (0, 0, 1), 100.0),  # held at 19000
    (True, (5, 380, 1), (1, 0, 0), 0.01),  # Z up: the height is Z
]


@pytest.mark.parametrize("z_up, through, along, scale", HEIGHTS)
def test_the_handle_moves_along_the_up_axis_within_its_bounds(stage, root, spies, z_up, through, along, scale):
    calls = spies(setAttr=None)["setAttr"]
    gizmo = SceneScale(root)
    gizmo.z_up = z_up
    assert gizmo.head(2.0) == (t.Vector(0, 0, 380) if z_up else t.Vector(0, 380, 0))
    gizmo.dragging = True
    assert gizmo.modal(line_through(*through, t.Vector(*along))) is True
    assert calls == [{"name": "sceneScale", "value": pytest.approx(scale), "type": tm.PropertyType.kScalar,
                      "entities": [tm.scene.getCurrent()], "undoable": False}]


def test_a_double_click_on_the_dial_animates_the_light_back(stage, root):
    view = stage.view
    view["lightDirection"] = t.Vector(0, -1, 0)
    gizmo = Light(root)
    gizmo.animation.set(t.Vector(0, -1, 0))
    drawn(root, gizmo)
    centre = (gizmo.dial.getTopLeft().x + 37, gizmo.dial.getTopLeft().y + 37)
    for left in (False, True, False, True):  # the second press is a double click
        drawn(root, gizmo, centre, left)
    assert gizmo.animation.active and gizmo.animation.target == DEFAULT_DIRECTION
    time.sleep(0.1)  # the frames take the time that passed
    drawn(root, gizmo, centre)
    halfway = view["lightDirection"]
    assert halfway != t.Vector(0, -1, 0) and halfway != DEFAULT_DIRECTION
    start = time.perf_counter()
    while time.perf_counter() - start < 0.6:
        time.sleep(0.05)
        drawn(root, gizmo, centre)
    pixels("light_dial")  # to be looked at
    assert view["lightDirection"] == DEFAULT_DIRECTION and not gizmo.animation.active


class Lines:
    """A draw list stand-in that counts its lines."""

    def __init__(self):
        self.lines = []

    def AddLine(self, start, end, color, thickness):
        self.lines.append((start.x, end.x, color, thickness))


def test_a_dashed_line_needs_five_pixels():
    short, long = Lines(), Lines()
    assert not dashed_line(short, imgui.ImVec2(0, 0), imgui.ImVec2(3, 4 - 1e-3))
    assert dashed_line(long, imgui.ImVec2(0, 0), imgui.ImVec2(22, 0))
    assert short.lines == [] and [(a, b) for a, b, _c, _t in long.lines] == [(0, 5), (10, 15), (20, 22)]
    assert {(c, th) for _a, _b, c, th in long.lines} == {(0xAAFFFFFF, 2)}


def test_a_drag_across_the_scene_points_the_light(stage, root):
    add_marker(stage, "wall", tm.GeometryType.kBox, shapeExtents=t.Vector(40, 40, 1))
    draw_scene(stage)
    view = stage.view
    gizmo = Light(root)
    drawn(root, gizmo)
    centre = screen(t.Vector(0, 0, 0))
    move(*centre)
    gizmo.modal(mouse_press("LEFTMOUSE"))
    assert gizmo.dragging
    with receiving(gizmo.modal):
        move(centre[0] + 2, centre[1])  # under five pixels: nothing changes
        drawn(root, gizmo, (centre[0] + 2, centre[1]))
        assert not gizmo.animation.active and view["lightFollowsCamera"] is False
        right = screen(t.Vector(6, 0, 0.5))
        move(*right)
        drawn(root, gizmo, right)
    pixels("light_dragged")  # to be looked at
    assert gizmo.animation.active
    assert gizmo.animation.target == tm.math.normalise(gizmo.drag_end - gizmo.drag_start)
    assert gizmo.animation.target.x > 0.99
