"""The selection and shape gizmos on the headless context: a click through `tumbrac.hid` selects the
marker under the cursor, the capsule's end handles dragged with Dear ImGui's mouse change its length
(one undo step), and a Ctrl drag scales the shape live and commits one undo step."""

import types

import imgui
import pytest
import tumbrac as tm
from gizmo_stage import (AWAY, add_marker, button, centre_of, draw_scene, frame, move, pixels,  # noqa: F401
                         receiving, root, selecting, spies, stage, undo_steps)
from tumbra import gizmo as framework
from tumbra import layout, undo
from tumbra.gizmos import drawing
from tumbra.gizmos.select import Select
from tumbra.gizmos.trs import Trs
from tumbrac import hid
from tumbrac import types as t

@pytest.fixture
def capsule(stage):
    """A capsule 4 long along X at the origin, selected, and drawn once."""
    marker = add_marker(stage, "capsule", shapeLength=4.0, shapeRadius=0.5)
    draw_scene(stage)
    return marker


@pytest.fixture(autouse=True)
def no_tooltips(monkeypatch):
    monkeypatch.setattr(layout, "set_tooltip", lambda text: None, raising=False)


def screen(point):
    pixel = tm.render.worldToViewport(point)
    return pixel.x, pixel.y


def test_a_click_selects_the_marker_under_the_cursor(stage, capsule, root, spies):
    calls = spies(select=selecting)
    gizmo = Select(root)
    with receiving(gizmo.modal):
        x, y = screen(t.Vector(1, 0, 0))
        move(x, y)
        button(True, x, y)
        button(False, x, y)
        assert calls["select"] == [{"entities": [capsule]}]
        assert tm.registry.ctx("Selection").lead == capsule
        # Empty space: only the null entity, which selects nothing.
        move(5, 5)
        button(True, 5, 5)
        assert calls["select"][-1] == {"entities": [tm.registry.null]}
        assert tm.scene.getSelection() == []


# (Ctrl held, Shift held, what is passed to "select" for a click on empty space after a click on
# the capsule, with the capsule selected)
EMPTY_CLICKS = [(False, False, "null"), (True, False, "capsule, null"), (False, True, "capsule, null")]


@pytest.mark.parametrize("ctrl, shift, passed", EMPTY_CLICKS)
def test_a_click_on_empty_space_with_modifiers(stage, capsule, root, spies, ctrl, shift, passed):
    calls = spies(select=None)
    tm.scene.setSelection([capsule])
    gizmo = Select(root)
    event = types.SimpleNamespace(type="LEFTMOUSE", value="PRESS", device="MOUSE", ctrl=ctrl,
                                  shift=shift, alt=False, super=False)
    move(5, 5)
    assert gizmo.modal(event) is True
    names = {"null": tm.registry.null, "capsule": capsule}
    assert calls["select"] == [{"entities": [names[n] for n in passed.split(", ")]}]


def test_a_toggle_click_on_a_selected_marker_deselects_it(stage, capsule, root, spies):
    calls = spies(select=None)
    tm.scene.setSelection([capsule])
    gizmo = Select(root)
    x, y = screen(t.Vector(0, 0, 0))
    move(x, y)
    assert gizmo.modal(types.SimpleNamespace(type="LEFTMOUSE", value="PRESS", device="MOUSE",
                                             ctrl=True, shift=False)) is True
    assert calls["select"] == [{"entities": []}]
    assert gizmo.modal(types.SimpleNamespace(type="RIGHTMOUSE", value="PRESS", device="MOUSE",
                                             ctrl=False, shift=False)) is False


GREY = (60, 60, 60)


def drawn(root, gizmo, position=AWAY, left=False):
    frame(root, position, left, draw=lambda: gizmo._draw(framework.get_context()), background=GREY)


def lengthen(marker):
    """capsuleLength on the marker: the length grows by the delta given."""
    def change(op, sign):
        delta = op.parsed.get("endDelta", 0.0) + op.parsed.get("startDelta", 0.0)
        marker["shapeLength"] += sign * delta
    return change


def test_dragging_the_end_handle_lengthens_the_capsule_in_one_undo_step(stage, capsule, root, spies):
    calls = spies(capsuleLength=lengthen(capsule), select=None, setAttr=None)
    tm.scene.setSelection([capsule])
    gizmo = Trs(root)
    drawn(root, gizmo)
    end = screen(t.Vector(2, 0, 0))
    target = screen(t.Vector(3, 0, 0))
    with receiving(gizmo.modal):
        drawn(root, gizmo, end)
        drawn(root, gizmo, end, left=True)
        assert gizmo.dragging_end and not gizmo.dragging_start
        move(*target)
        drawn(root, gizmo, target, left=True)
        pixels("trs_end_dragged")  # to be looked at
        drawn(root, gizmo, target)
    assert calls["capsuleLength"] == [{"endDelta": pytest.approx(1.0, abs=0.05)}]
    assert capsule["shapeLength"] == pytest.approx(5.0, abs=0.05)
    assert undo_steps(stage.scene) == [["capsuleLength"]]
    undo.get_queue(stage.scene).undo()
    assert capsule["shapeLength"] == pytest.approx(4.0)


def test_the_start_handle_cannot_pass_the_end_handle(stage, capsule, root, spies):
    calls = spies(capsuleLength=None, select=None, setAttr=None)
    tm.scene.setSelection([capsule])
    gizmo = Trs(root)
    drawn(root, gizmo)
    start = screen(t.Vector(-2, 0, 0))
    beyond = screen(t.Vector(4, 0, 0))
    with receiving(gizmo.modal):
        drawn(root, gizmo, start)
        drawn(root, gizmo, start, left=True)
        move(*beyond)
        drawn(root, gizmo, beyond, left=True)
        drawn(root, gizmo, beyond)
    # The start stops at the end: the capsule shrinks to no length.
    assert calls["capsuleLength"] == [{"startDelta": pytest.approx(-4.0, abs=0.05)}]


def press_event(kind, x, value="PRESS", ctrl=False):
    """A mouse event whose mouse line runs through (x, 0, 0) along Z."""
    return types.SimpleNamespace(type=kind, value=value, device="MOUSE", ctrl=ctrl, shift=False,
                                 alt=False, super=False, nearPosition=t.Vector(x, 0, 10),
                                 farPosition=t.Vector(x, 0, -10))


def grow(marker):
    """scaleShape on the marker: the radius grows by the delta given."""
    def change(op, sign):
        marker["shapeRadius"] += sign * op.parsed["delta"]
    return change


def test_a_ctrl_drag_scales_live_and_commits_one_undo_step(stage, capsule, root, spies):
    calls = spies(scaleShape=grow(capsule), select=None, setAttr=None)
    tm.scene.setSelection([capsule])
    gizmo = Trs(root)
    drawn(root, gizmo)
    assert gizmo.modal(press_event("LEFTMOUSE", 0.0, ctrl=True)) is True
    assert gizmo.action == "scaling"
    gizmo.modal(press_event("MOUSEMOVE", 0.02))  # 0.005 after the sensitivity of 0.25
    assert calls["scaleShape"] == []
    gizmo.modal(press_event("MOUSEMOVE", 0.06))  # 0.015: sent
    gizmo.modal(press_event("MOUSEMOVE", 1.0))  # 0.25
    assert [call["delta"] for call in calls["scaleShape"]] == pytest.approx([0.015, 0.235])
    assert all(call["undoable"] is False for call in calls["scaleShape"])
    assert capsule["shapeRadius"] == pytest.approx(0.75)
    drawn(root, gizmo)
    pixels("trs_scaling")  # to be looked at
    gizmo.modal(press_event("LEFTMOUSE", 1.0, value="RELEASE"))
    assert [call["delta"] for call in calls["scaleShape"][2:]] == pytest.approx([-0.25, 0.25])
    assert calls["scaleShape"][-1].get("undoable", True) is True
    assert capsule["shapeRadius"] == pytest.approx(0.75) and gizmo.action == ""
    assert undo_steps(stage.scene) == [["scaleShape"]]
    undo.get_queue(stage.scene).undo()
    assert capsule["shapeRadius"] == pytest.approx(0.5)


def test_the_hud_and_handles_by_shape(stage, capsule, root, spies):
    spies(select=None, setAttr=None)
    gizmo = Trs(root)
    drawn(root, gizmo)
    assert pixels("trs_nothing").at(640, 700) == GREY  # no lead: nothing
    tm.scene.setSelection([capsule])
    drawn(root, gizmo)
    picture = pixels("trs_capsule")
    end = drawing.project(gizmo, t.Vector(2, 0, 0))
    assert max(picture.at(round(end.x) + 7, round(end.y))) > 150  # the handle's white ring
    hud = gizmo.hud
    _x, y = centre_of(hud)
    capsule["shapeType"] = int(tm.GeometryType.kConvexHull)
    drawn(root, gizmo)
    hull = pixels("trs_hull")
    inside = round(hud.getTopLeft().x) + 2, round(y)
    assert hull.at(*inside) == GREY  # no HUD
    assert hull.at(round(end.x) + 7, round(end.y)) == GREY  # no handles
    assert max(picture.at(*inside)) < GREY[0]  # the darkened HUD of the capsule
