"""The angular limit gizmo: the drag math (bounds, Ctrl turning the frame, a drag across the far
side), and on the headless context a marker whose twist axis faces the camera: its fan and handles,
a handle dragged with Dear ImGui's mouse (the range and the drawn fan follow, one undo step), the
lock of the sidebar, and both markers written with symmetry on."""

import math
import types

import imgui
import pytest
import tumbrac as tm
from gizmo_stage import (AWAY, add_marker, draw_scene, frame, made, move,  # noqa: F401 (fixtures)
                         pixels, receiving, renderer, root, spies, stage,
                         undo_steps)
from tumbra import gizmo as framework
from tumbra import layout, undo
from tumbra.gizmos import drawing, limit_drawing, limit_frames
from tumbra.gizmos.angular_limit import AngularLimit
from tumbra.gizmos.limit_frames import AXIS_ROTATIONS, asymmetric_range, drag_angle, symmetric_range
from tumbrac import types as t

DEG = math.radians
GREY = (60, 60, 60)
# The joint frame turned so that its X (the twist axis) points at the camera along +Z.
FACING_CAMERA = t.Matrix.fromAngleAxis(-math.pi / 2, t.Vector(0, 1, 0))


@pytest.fixture(autouse=True)
def no_tooltips(monkeypatch):
    monkeypatch.setattr(layout, "set_tooltip", lambda text: None, raising=False)


def test_the_axis_rotations_turn_x_onto_each_axis():
    assert (AXIS_ROTATIONS[1].vector, AXIS_ROTATIONS[1].scalar) == (t.Vector(0, 0, -0.707), 0.707)
    assert (AXIS_ROTATIONS[2].vector, AXIS_ROTATIONS[2].scalar) == (t.Vector(0.5, 0.5, -0.5), 0.5)
    frame = limit_frames.LimitFrame3D(1, 2, 3)
    assert [frame[0], frame[1], frame[2]] == [1, 2, 3]
    with pytest.raises(IndexError):
        frame[3]


# (limit, drag, edge, the new limit)
SYMMETRIC = [
    (DEG(45), DEG(10), 1, DEG(55)),
    (DEG(45), DEG(10), 0, DEG(35)),
    (DEG(45), DEG(170), 1, DEG(179)),  # held at the largest range
    (DEG(45), DEG(60), 0, DEG(5)),  # held at the smallest
]


@pytest.mark.parametrize("limit, drag, edge, expected", SYMMETRIC)
def test_a_symmetric_drag_is_held_between_the_bounds(limit, drag, edge, expected):
    assert symmetric_range(limit, drag, edge) == pytest.approx(expected)


# (limit, drag, edge, the new limit, the turn of the frame)
ASYMMETRIC = [
    (DEG(45), DEG(20), 1, DEG(55), DEG(10)),
    (DEG(45), DEG(20), 0, DEG(35), DEG(10)),
    (DEG(170), DEG(40), 1, DEG(179), DEG(9)),  # 11 over 179: held back from the turn
    (DEG(10), DEG(30), 0, DEG(5), DEG(5)),  # 10 below the smallest: held back from the turn
]


@pytest.mark.parametrize("limit, drag, edge, expected, turn", ASYMMETRIC)
def test_with_ctrl_the_excess_turns_the_frame(limit, drag, edge, expected, turn):
    value, half = asymmetric_range(limit, drag, edge)
    assert (value, half) == (pytest.approx(expected), pytest.approx(turn))


def test_a_drag_across_the_far_side_goes_on_smoothly():
    frame = t.Matrix()  # X is the axis turned about
    press = t.Vector(0, -1, 0)
    at = lambda degrees: t.Vector(0, -math.cos(DEG(degrees)), -math.sin(DEG(degrees)))  # noqa: E731
    assert drag_angle(frame, press, at(90), 0.0) == pytest.approx(DEG(90))
    assert drag_angle(frame, press, at(170), DEG(90)) == pytest.approx(DEG(170))
    # 190 degrees reads -170 by itself; after 170 it goes on to 190.
    assert drag_angle(frame, press, at(190), 0.0) == pytest.approx(DEG(-170))
    assert drag_angle(frame, press, at(190), DEG(170)) == pytest.approx(DEG(190))
    assert drag_angle(frame, press, at(-190), DEG(-170)) == pytest.approx(DEG(-190))


def write_attribute(op, sign):
    """setAttr on its entities: the value given, and back on undo."""
    if sign > 0:
        op.before = [entity[op.parsed["name"]] for entity in op.parsed["entities"]]
    for entity, before in zip(op.parsed["entities"], op.before):
        entity[op.parsed["name"]] = op.parsed["value"] if sign > 0 else before


@pytest.fixture
def limited(stage, spies):
    """A marker at the origin, its twist limited to 45 degrees and facing the camera, selected."""
    calls = spies(setAttr=write_attribute, select=None)
    marker = add_marker(stage, "limited", tm.GeometryType.kSphere, shapeRadius=0.5,
                        parentFrame=FACING_CAMERA, limitRange=t.Euler(DEG(45), 0, 0))
    draw_scene(stage)
    tm.scene.setSelection([marker])
    symmetry = tm.registry.ctx("Symmetry")
    settings = symmetry.enabled, symmetry.axis
    symmetry.enabled = False
    yield types.SimpleNamespace(marker=marker, calls=calls)
    symmetry.enabled, symmetry.axis = settings


def drawn(root, gizmo, position=AWAY, left=False):
    frame(root, position, left, draw=lambda: gizmo._draw(framework.get_context()), background=GREY)


def click_maximum(root, gizmo):
    """The handle of the twist range's maximum pressed and released where it is."""
    handle = screen(gizmo, gizmo.frames.x.maximum)
    with receiving(gizmo.modal):
        move(*handle)
        drawn(root, gizmo, handle)
        drawn(root, gizmo, handle, left=True)
        drawn(root, gizmo, handle)


def screen(gizmo, point):
    pixel = gizmo.project(point)
    return pixel.x, pixel.y


def test_the_fan_and_handles_show_for_the_axis_facing_the_camera_only(stage, limited, root):
    gizmo = made(root, AngularLimit)
    assert gizmo.get_selection() == [limited.marker]
    drawn(root, gizmo)
    picture = pixels("limit_fan")
    maximum = screen(gizmo, gizmo.frames.x.maximum)
    ring = (maximum[0], maximum[1] - 5)
    assert min(picture.at(*ring)) > 150  # the handle's white ring
    inside = screen(gizmo, gizmo.frames.x.matrix * t.Vector(0, 0.5 * gizmo.frames.x.maximum.y, 0))
    assert picture.at(*inside) != GREY  # the fan
    for limits in (t.Euler(0, 0, 0), t.Euler(DEG(-1), 0, 0)):  # free, locked: nothing
        limited.marker["limitRange"] = limits
        drawn(root, gizmo)
        picture = pixels("limit_none")
        assert picture.at(*ring) == GREY and picture.at(*inside) == GREY


def drag_maximum(root, gizmo, degrees, picture=None):
    """The twist range's maximum edge dragged to `degrees` about the twist axis."""
    frame_3d = gizmo.frames.x
    reach = tm.math.distance(frame_3d.matrix.translation(), frame_3d.maximum)
    handle = screen(gizmo, frame_3d.maximum)
    target = screen(gizmo, at_degrees(frame_3d, degrees, reach))
    with receiving(gizmo.modal):
        move(*handle)
        drawn(root, gizmo, handle)
        drawn(root, gizmo, handle, left=True)
        move(*target)
        drawn(root, gizmo, target, left=True)
        dragging = pixels(picture) if picture else None
        drawn(root, gizmo, target)
    return dragging


def at_degrees(frame_3d, degrees, reach):
    """The point of the swept circle of the twist axis's frame at that angle from its Y axis."""
    return frame_3d.matrix * t.Vector(0, math.cos(DEG(degrees)) * reach, math.sin(DEG(degrees)) * reach)


def test_dragging_a_handle_opens_the_range_and_the_fan_follows(stage, limited, root):
    marker = limited.marker
    gizmo = made(root, AngularLimit)
    drawn(root, gizmo)
    frame_3d = gizmo.frames.x
    reach = tm.math.distance(frame_3d.matrix.translation(), frame_3d.maximum)
    dragging = drag_maximum(root, gizmo, 65, "limit_dragged")
    # The fan reaches beyond the old edge while dragging.
    assert dragging.at(*screen(gizmo, at_degrees(frame_3d, 60, reach * 0.8))) != GREY
    assert marker["limitRange"].x == pytest.approx(DEG(65), abs=DEG(1.5))
    assert [call["name"] for call in limited.calls["setAttr"]] == ["parentFrame", "limitRange"]
    assert marker["parentFrame"] == FACING_CAMERA  # a symmetric drag keeps the frame
    assert undo_steps(stage.scene) == [["setAttr", "setAttr"]]
    undo.get_queue(stage.scene).undo()
    assert marker["limitRange"].x == pytest.approx(DEG(45), abs=1e-6)


def test_a_ctrl_drag_opens_one_side_and_turns_the_frame(stage, limited, root):
    marker = limited.marker
    gizmo = made(root, AngularLimit)
    drawn(root, gizmo)
    imgui.GetIO().KeyCtrl = True
    try:
        drag_maximum(root, gizmo, 65)
    finally:
        imgui.GetIO().KeyCtrl = False
    # Half of the 20 degrees opens the range, half turns the frame about the twist axis.
    assert marker["limitRange"].x == pytest.approx(DEG(55), abs=DEG(1))
    turned = FACING_CAMERA * t.Matrix.fromAngleAxis(DEG(10), t.Vector(1, 0, 0))
    frame = marker["parentFrame"]
    assert tm.math.yAxis(frame).dot(tm.math.yAxis(turned)) == pytest.approx(1.0, abs=1e-3)
    assert tm.math.xAxis(frame).dot(tm.math.xAxis(FACING_CAMERA)) == pytest.approx(1.0, abs=1e-6)


def test_the_hud_reads_the_axis_and_the_range(stage, limited, root, monkeypatch):
    texts = []
    monkeypatch.setattr(drawing, "hud_box", lambda drawlist, node, text: texts.append(text))
    gizmo = made(root, AngularLimit)
    drawn(root, gizmo)
    click_maximum(root, gizmo)
    assert texts and set(texts) == {"X: 45°"}


def test_the_lock_of_an_axis(stage, limited, root):
    marker = limited.marker
    marker["limitRange"] = t.Euler(DEG(30), 0, 0)
    gizmo = made(root, AngularLimit)
    drawn(root, gizmo)
    lock = gizmo.tools.locks[0]
    top_left, bottom_right = lock.getTopLeft(), lock.getBottomRight()
    centre = ((top_left.x + bottom_right.x) / 2, (top_left.y + bottom_right.y) / 2)
    for expected in (DEG(-1), 0.0):
        for left in (False, True, False):
            drawn(root, gizmo, centre, left)
        assert marker["limitRange"].x == pytest.approx(expected, abs=1e-6)
    assert all(call["type"] == tm.PropertyType.kAngular3 for call in limited.calls["setAttr"])


def test_without_a_marker_it_tells_so_and_draws_nothing(stage, limited, root):
    tm.scene.setSelection([])
    gizmo = made(root, AngularLimit)
    try:
        drawn(root, gizmo)
        assert AngularLimit.get_tooltip() == "No Marker selected"
        assert gizmo.get_selection() == [] and gizmo.frames is None
        with pytest.raises(AssertionError, match="Nothing selected, this is a bug"):
            gizmo.tools.set_attr("limitStiffness", 1.0, tm.PropertyType.kScalar)
    finally:
        AngularLimit.set_tooltip("")


def test_with_symmetry_a_release_writes_both_markers(stage, limited, root, monkeypatch):
    marker = limited.marker
    mirror = add_marker(stage, "mirrored", tm.GeometryType.kSphere, limitRange=t.Euler(DEG(45), 0, 0))
    monkeypatch.setattr(tm.scene, "findSymmetrical", lambda entity, *axis: mirror if entity == marker else marker)
    tm.registry.ctx("Symmetry").enabled = True
    tm.registry.ctx("Symmetry").axis = tm.SymmetryAxis.kWorldX
    gizmo = made(root, AngularLimit)
    assert gizmo.get_selection() == [marker, mirror]
    drawn(root, gizmo)
    click_maximum(root, gizmo)
    written = [(call["name"], call["entities"]) for call in limited.calls["setAttr"]]
    assert written == [("parentFrame", [marker]), ("limitRange", [marker]),
                       ("parentFrame", [mirror]), ("limitRange", [mirror])]
    assert mirror["limitRange"].x == pytest.approx(DEG(45), abs=1e-6)
    # Mirrored across the world's X: the twist axis along +Z stays along +Z.
    assert tm.math.xAxis(mirror["parentFrame"]).z == pytest.approx(1.0, abs=1e-3)


def test_the_debug_grid_is_a_square_of_ten_with_nine_dimmer_lines_each_way(monkeypatch):
    queued = []
    immediate = tm.render.immediate
    monkeypatch.setattr(immediate, "setColor", lambda color: queued.append(color))
    monkeypatch.setattr(immediate, "Lines", lambda points: queued.append(list(points)))
    limit_drawing.grid(t.Matrix.fromTranslation(t.Vector(1, 0, 0)), 0xFF00FF00)
    outline_color, outline, inner_color, inner = queued
    assert (outline_color, inner_color) == (0xFF00FF00, 0xFF007F00)
    assert len(outline) == 8 and {(p.x, abs(p.y), abs(p.z)) for p in outline} == {(1, 5, 5)}
    assert len(inner) == 36 and all(p.x == 1 for p in inner)
    assert sorted({round(p.y, 6) for p in inner[::4]}) == [-4 + k for k in range(9)]
