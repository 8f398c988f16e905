"""The operators of modes, selection, editing and shapes, each run once through the operator
framework against the sample character and, when undoable, undone."""

import io
import sys

import imgui
import pytest
import tumbrac as tm
from imgui_input import imgui_io, move_to, press, release  # noqa: F401 (a fixture)
from operator_scene import redo_next, reports, run, sample, undo_last  # noqa: F401 (fixtures)
from tumbra import archetypes, commands, layout, operator, options
from tumbrac import types as t
from window_events import window_event

HOST = tm.host.getInterface()


class Panel:
    def __init__(self):
        self.mode_changes = 0

    def on_mode_changed(self):
        self.mode_changes += 1


@pytest.mark.parametrize("name, args, mode, said", [
    ("setMode", (tm.kShapeMode,), tm.kShapeMode, "Mode changed to Shape Mode"),
    ("setShapeMode", (), tm.kShapeMode, "Mode changed to Shape Mode"),
    ("setLimitMode", (), tm.kLimitMode, "Mode changed to Limit Mode"),
    # Live Mode is the enumeration's other name of Pose Mode.
    ("setLiveMode", (), tm.kLiveMode, "Mode changed to Pose Mode"),
    ("setPerformanceMode", (), tm.kPerformanceMode, "Mode changed to Performance Mode"),
    ("setSceneScaleMode", (), tm.kSceneScaleMode, "Mode changed to SceneScale Mode"),
])
def test_a_mode_is_set_every_panel_told_once_and_undone(sample, reports, monkeypatch, name, args, mode, said):
    panel = Panel()
    # Each panel is listed under its path and its name.
    monkeypatch.setattr(layout, "ls", lambda: iter([panel, panel]), raising=False)
    run(name, *args)
    assert tm.getMode() == mode and reports[-1][0] == said
    assert undo_last() == [name]
    assert tm.getMode() == tm.kPlaybackMode and panel.mode_changes == 2
    redo_next()
    assert tm.getMode() == mode


def test_set_playback_mode_from_another_mode(sample, monkeypatch):
    monkeypatch.setattr(layout, "ls", lambda: iter([]), raising=False)
    tm.setMode(tm.kLiveMode)
    run("setPlaybackMode")
    assert tm.getMode() == tm.kPlaybackMode
    undo_last()
    assert tm.getMode() == tm.kLiveMode


def test_symmetry_is_toggled_and_undone():
    symmetry = tm.registry.ctx("Symmetry")
    before = symmetry.enabled
    run("toggleSymmetry")
    assert symmetry.enabled is (not before)
    undo_last()
    assert symmetry.enabled is before


def test_select_by_entity_and_name_makes_tracks_active_and_undoes(sample, reports):
    solver, markers = sample
    tm.scene.setSelection([markers[0]])
    track = archetypes.create_animation_track("anim")
    run("select", [str(markers[2]), track])
    assert tm.scene.getSelection() == [markers[2], track]
    assert solver["activeTrack"] == track and reports[-1][0] == "%s => %s" % (solver, track)
    undo_last()
    assert tm.scene.getSelection() == [markers[0]]


class Hit:
    def __init__(self, entity):
        self.entity = entity


@pytest.mark.parametrize("options, selected", [
    ({}, [2]),
    ({"append": True}, [0, 1, 2]),
    ({"toggle": True}, [0, 1, 2]),
])
def test_select_from_viewport_by_the_entity_under_the_mouse(sample, monkeypatch, options, selected):
    _solver, markers = sample
    tm.scene.setSelection(markers[:2])
    monkeypatch.setattr(tm.hid, "mouseRaycast", lambda: Hit(markers[2]))
    run("selectFromViewport", **options)
    assert tm.scene.getSelection() == [markers[i] for i in selected]
    undo_last()
    assert tm.scene.getSelection() == markers[:2]


def test_ctrl_click_on_a_selected_marker_deselects_it_and_a_miss_deselects_all(sample, monkeypatch, reports):
    _solver, markers = sample
    tm.scene.setSelection(markers[:2])
    monkeypatch.setattr(tm.hid, "mouseRaycast", lambda: Hit(markers[0]))
    monkeypatch.setattr(imgui.GetIO(), "KeyCtrl", True, raising=False)
    run("selectFromViewport")
    assert tm.scene.getSelection() == [markers[1]]
    monkeypatch.setattr(tm.hid, "mouseRaycast", lambda: None)
    run("selectFromViewport", toggle=False)
    assert tm.scene.getSelection() == [] and reports[-1][0] == "Deselecting all"


def test_delete_takes_a_simulation_track_with_its_clips_and_notes_and_undo_restores_them(sample, reports):
    _solver, markers = sample
    track = archetypes.create_simulation_track("sim")
    clip = archetypes.create_simulation_clip("take", track)
    note = tm.scene.create(tm.kNote, "note")
    tm.scene.assign(note, clip)
    tm.scene.setSelection([track, markers[1]])
    run("delete")
    gone = [track, clip, note, markers[1]]
    assert all(tm.scene.removed(entity) for entity in gone)
    assert ("Deleted '%s'" % note, 20) in reports
    undo_last()
    assert not any(tm.scene.removed(entity) for entity in gone)


def test_deleting_a_camera_looks_through_the_default_one_and_undo_reconnects_it(sample):
    viewport, left = tm.scene.findByName("defaultViewport2"), tm.scene.create(tm.kCamera, "shotCamera")
    before = viewport["camera"]
    commands.set_camera(left, viewport)
    tm.scene.setSelection([left])
    run("delete")
    assert tm.scene.removed(left) and viewport["camera"] == tm.scene.findByName("persp")
    undo_last()
    assert not tm.scene.removed(left) and viewport["camera"] == left
    commands.set_camera(before, viewport)


def test_set_attr_changes_the_entities_of_the_leads_archetype_only(sample, reports):
    _solver, markers = sample
    track = archetypes.create_animation_track("anim")
    before = [marker["mass"] for marker in markers[:2]]
    tm.scene.setSelection([track, markers[0], markers[1]])
    # The option `name` given by keyword, as the gizmos and panels give it.
    operator.execute("setAttr", name="mass", value=7.5)
    assert [marker["mass"] for marker in markers[:2]] == [7.5, 7.5]
    assert reports[-1][0] == "Op 'SetAttr' -> %s.mass = 7.5" % markers[1]
    undo_last()
    assert [marker["mass"] for marker in markers[:2]] == before


@pytest.mark.parametrize("args, said", [
    (("", 1.0), "Missing `name` field"),
    (("mass",), "No value"),
])
def test_set_attr_without_a_name_or_value_cancels(sample, reports, args, said):
    tm.scene.setSelection(sample[1][:1])
    assert run("setAttr", *args).name == "setAttr" and reports[-1][0] == said


def test_set_attr_of_a_type_the_host_cannot_set_fails_in_the_framework(sample, monkeypatch):
    stderr = io.StringIO()
    monkeypatch.setattr(sys, "stderr", stderr)
    run("setAttr", "name", "renamed", type=tm.kString, entities=sample[1][:1])
    assert "TypeError: Unrecognised type 'String'" in stderr.getvalue()


def test_set_option_writes_the_option_and_undo_writes_the_previous_value(reports):
    before = options.read("showFooter")
    run("setOption", "showFooter", not before, "Boolean")
    assert options.read("showFooter") is (not before)
    undo_last()
    assert options.read("showFooter") is before
    run("setOption", "showFooter", True)
    assert reports[-1][0] == "No type"


def test_the_undo_and_redo_operators_report_what_they_did(sample, reports, monkeypatch):
    monkeypatch.setattr(layout, "ls", lambda: iter([]), raising=False)
    run("setShapeMode")
    run("undo")
    assert tm.getMode() == tm.kPlaybackMode and reports[-1][0] == "'setShapeMode' was undone"
    run("redo")
    assert tm.getMode() == tm.kShapeMode and reports[-1][0] == "'Set Mode' was redone"


def test_capsule_length_grows_at_the_start_and_moves_the_shape_back(sample):
    _solver, markers = sample
    marker = markers[1]
    length, offset = marker["shapeLength"], marker["shapeOffset"]
    marker["shapeRotation"] = t.Euler(0, 0, 0)
    tm.scene.setSelection([marker])
    run("capsuleLength", startDelta=2.0)
    assert marker["shapeLength"] == pytest.approx(length + 2.0)
    assert marker["shapeOffset"].x == pytest.approx(offset.x - 1.0)
    undo_last()
    assert (marker["shapeLength"], marker["shapeOffset"]) == (pytest.approx(length), offset)


def test_scale_shape_keeps_sizes_above_a_hundredth(sample):
    _solver, markers = sample
    marker = markers[0]
    marker["shapeRadius"] = 1.0
    marker["shapeExtents"] = t.Vector(2, 0.3, 4)
    tm.scene.setSelection([marker])
    run("scaleShape", delta=-0.5)
    extents = marker["shapeExtents"]
    assert marker["shapeRadius"] == pytest.approx(0.5)
    assert (extents.x, extents.y, extents.z) == pytest.approx((1.5, 0.01, 3.5))
    undo_last()
    assert marker["shapeRadius"] == pytest.approx(1.0) and marker["shapeExtents"] == t.Vector(2, 0.3, 4)


def test_angular_limit_edit_only_says_it_applies(sample, monkeypatch):
    printed = []
    monkeypatch.setattr("builtins.print", lambda *args, **kwargs: printed.append(args[0]))
    assert run("angularLimitEdit2", sample[1][0], delta=0.5).parse_options()["delta"] == 0.5
    assert printed == ["Applying change!"]


@pytest.fixture
def shape_mode(sample, monkeypatch):
    monkeypatch.setattr(layout, "ls", lambda: iter([]), raising=False)
    tm.setMode(tm.kShapeMode)
    yield sample


def modal(kind, value, **fields):
    operator.immediate_modal(window_event(kind, value, "MOUSE", **fields))


def test_translate_shape_moves_the_offset_by_the_mouse_and_undoes(shape_mode, imgui_io, reports):
    _solver, markers = shape_mode
    marker = markers[3]
    tm.scene.setSelection([marker])
    before = marker["shapeOffset"]
    run("translateShape", sensitivity=2.0)
    assert operator.active().name == "translateShape"
    modal("LEFTMOUSE", "PRESS", mouseRelativePosition3d=t.Vector(0, 1, 1.5))
    modal("LEFTMOUSE", "RELEASE")
    after = marker["shapeOffset"]
    assert (after.y - before.y, after.z - before.z) == pytest.approx((2.0, 3.0))
    assert reports[-1][0] == "Translated %s = (%.2f, %.2f, %.2f)" % (marker, after.x, after.y, after.z)
    undo_last()
    assert marker["shapeOffset"] == before


def test_shape_operators_run_in_shape_mode_only_and_leave_meshes_alone(sample, reports):
    _solver, markers = sample
    tm.scene.setSelection([markers[0]])
    operator.immediate_execute("translateShape")
    assert operator.active() is None, "not in Shape Mode"
    tm.setMode(tm.kShapeMode)
    markers[0]["shapeType"] = int(tm.kMesh)
    run("translateShape")
    assert operator.active() is None and reports[-1] == ("Cannot translate mesh marker.", operator.ERROR)
    run("rotateShape")
    assert reports[-1] == ("Cannot rotate mesh marker.", operator.WARNING)


def test_rotate_shape_turns_the_shape_with_the_mouse_about_it_and_undoes(shape_mode, imgui_io):
    _solver, markers = shape_mode
    marker = markers[2]
    tm.scene.setSelection([marker])
    before = marker["shapeRotation"]
    run("rotateShape")
    rotating = operator.active()
    origin = rotating.origin()
    press(imgui_io, 0, origin.x + 100, origin.y)
    modal("LEFTMOUSE", "PRESS")
    move_to(imgui_io, origin.x, origin.y + 100)
    modal("MOUSEMOVE", "NOTHING")
    release(imgui_io, 0)
    modal("LEFTMOUSE", "RELEASE")
    turned = marker["shapeRotation"]
    assert (turned.x, turned.y, turned.z) != pytest.approx((before.x, before.y, before.z))
    undo_last()
    rotation = marker["shapeRotation"]
    assert (rotation.x, rotation.y, rotation.z) == pytest.approx((before.x, before.y, before.z))


@pytest.fixture
def live(sample, monkeypatch):
    monkeypatch.setattr(layout, "ls", lambda: iter([]), raising=False)
    tm.setMode(tm.kLiveMode)
    yield sample


def test_playing_an_instrument_makes_a_note_on_the_lead_and_undo_rewinds(live, imgui_io):
    solver, markers = live
    tm.scene.setSelection([markers[1]])
    frames = tm.fn.Scene(solver)
    enter = frames.getCurrentIndex()
    run("playInstrument")
    press(imgui_io, 0, 100, 100)
    modal("LEFTMOUSE", "PRESS", mousePivot3d=t.Vector(1, 2, 3), mouseRelativePosition3d=t.Vector(0, 0, 0))
    move_to(imgui_io, 140, 100)
    modal("MOUSEMOVE", "NOTHING", mousePivot3d=t.Vector(1, 2, 3), mouseRelativePosition3d=t.Vector(4, 0, 0))
    release(imgui_io, 0)
    modal("LEFTMOUSE", "RELEASE")
    assert operator.active() is None
    [note] = [note for note in tm.scene.ls(tm.kNote) if note["child"] == markers[1]]
    track, clip = tm.scene.findByName("pinch_rTrack"), tm.scene.findMemberOf(note, tm.kSimulationClip)[0]
    assert str(note) == "%s_%s_rNote" % (track, clip) and tm.scene.isTransient(note)
    assert (note["start"], note["end"]) == (enter + 1, enter + 2)
    assert str(tm.scene.findByName("pinch_rInst")) == "pinch_rInst"
    assert solver["solverEnabled"]
    undo_last()
    assert solver["currentIndex"] == enter


def test_an_instantaneous_instrument_ends_its_note_where_it_starts(live, imgui_io):
    _solver, markers = live
    tm.scene.setSelection([markers[1]])
    run("playInstrument", instrument="attach")
    press(imgui_io, 0, 100, 100)
    modal("LEFTMOUSE", "PRESS", mousePivot3d=t.Vector(0, 0, 0), mouseRelativePosition3d=t.Vector(0, 0, 0))
    assert operator.active() is None, "finished on the press"
    assert not [note for note in tm.scene.ls(tm.kNote) if note["child"] == markers[1]]


def test_playing_needs_a_known_instrument_and_a_marker_lead(live, imgui_io, reports):
    _solver, markers = live
    tm.scene.setSelection([markers[1]])
    run("playInstrument", instrument="kazoo")
    modal("LEFTMOUSE", "PRESS")
    assert operator.active() is None and reports[-1][0] == "Could not find instrument 'kazoo'"
    run("playInstantaneous", [markers[1]], "kazoo")
    assert reports[-1][0] == "Could not find instrument 'kazoo'"


def test_play_instantaneous_ends_the_lead_notes_sounding_now(live):
    solver, markers = live
    run("playInstantaneous", [markers[1]], "mask")
    clip = tm.scene.findByName("newClip")
    index = tm.fn.Scene(solver).getCurrentIndex()
    assert clip["end"] >= index and tm.fn.Scene(solver).getSimulationFrameTarget() == index + 1


def test_track_control_without_monitored_tracks_or_instruments(sample, reports):
    solver, _markers = sample
    for track in tm.scene.findMembers(solver, tm.kSimulationTrack):
        track["monitor"] = False
    assert run("trackCtrl").name == "trackCtrl"
