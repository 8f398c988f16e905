"""The operators of tracks, clips, the arrangement and clip grids, scene files, scripts and
logging, each run once through the operator framework against the sample character and, when
undoable, undone. Scene files are saved and opened through the host."""

import io
import logging
import os
import sys
import types

import imgui
import pytest
import tumbra_testing as probe
import tumbrac as tm
from imgui_input import imgui_io, move_to, press, release  # noqa: F401 (a fixture)
from operator_scene import HostSpy, redo_next, reports, run, sample, undo_last  # noqa: F401 (fixtures)
from tumbra import archetypes, commands, dump, layout, operator, options, util
from tumbra.operators import open_default
from tumbrac import types as t
from window_events import window_event

HOST = tm.host.getInterface()


@pytest.fixture
def stderr(monkeypatch):
    captured = io.StringIO()
    monkeypatch.setattr(sys, "stderr", captured)
    return captured


@pytest.fixture
def messages(monkeypatch):
    """The viewport messages shown, as (text, detail)."""
    shown = []
    monkeypatch.setattr(layout, "add_viewport_message",
                        lambda msg, detail, timeout=5.0, channel=None: shown.append((msg, detail)))
    return shown


def user_tracks(scene, archetype=tm.kAnyTrack):
    return [track for track in tm.scene.findMembers(scene, archetype) if not tm.scene.isDefault(track)]


def test_add_simulation_track_selects_and_monitors_only_it_and_undo_gives_back_the_rest(sample, reports):
    solver, markers = sample
    first, second = (archetypes.create_simulation_track("sim") for _ in range(2))
    index = len(tm.scene.findMembers(solver, tm.kSimulationTrack))
    commands.monitor_tracks([first])
    tm.scene.setSelection([markers[0]])
    run("addSimulationTrack")
    made = tm.scene.findByName("newSimulationTrack%d" % index)
    assert tm.scene.getSelection() == [made] and solver["activeTrack"] == made
    assert commands.get_monitored_tracks() == [made]
    assert reports[-1][0] == "Add track newSimulationTrack%d" % index
    undo_last()
    assert not tm.scene.valid(made)
    assert commands.get_monitored_tracks() == [first] and tm.scene.getSelection() == [markers[0]]
    assert second["monitor"] is False


def test_add_animation_track_and_redo(sample):
    solver, _markers = sample
    run("addAnimationTrack", "take")
    [made] = user_tracks(solver, tm.kAnimationTrack)
    assert str(made).startswith("take") and solver["activeTrack"] == made
    undo_last()
    assert user_tracks(solver, tm.kAnimationTrack) == []
    redo_next()
    assert len(user_tracks(solver, tm.kAnimationTrack)) == 1


@pytest.mark.parametrize("name, make", [
    ("addAnimationClip", archetypes.create_animation_track),
    ("addSimulationClip", archetypes.create_simulation_track),
])
def test_add_clip_to_the_active_track_and_undo(sample, reports, name, make):
    solver, _markers = sample
    track = make("track")
    solver["activeTrack"] = track
    before = solver["activeClip"]
    run(name)
    clip = solver["activeClip"]
    assert str(clip) == "newClip" and tm.scene.getParent(clip) == track
    assert reports[-1][0] == "Add clip newClip1"
    undo_last()
    assert not tm.scene.valid(clip)
    assert solver["activeClip"] == before or not tm.scene.valid(before)


def test_add_clip_without_a_track_of_its_kind_cancels(sample, reports):
    solver, _markers = sample
    solver["activeTrack"] = archetypes.create_simulation_track("track")
    run("addAnimationClip")
    assert reports[-1] == ("No track", operator.WARNING) and undo_last() == []


@pytest.mark.parametrize("name, prop, args, said", [
    ("monitorTrack", "monitor", {}, ("Recording %s", "Not recording %s")),
    ("muteTrack", "mute", {}, ("Muted %s", "Unmuted %s")),
    ("soloTrack", "solo", {}, ("Soloed %s", "Unsoloed %s")),
])
def test_track_toggles_flip_and_undo(sample, reports, name, prop, args, said):
    track = archetypes.create_simulation_track("track")
    track[prop] = False
    run(name, track)
    assert track[prop] is True and reports[-1][0] == said[0] % track
    undo_last()
    assert track[prop] is False
    tm.scene.setSelection([track])
    run(name, None)
    assert track[prop] is True, "the selected track"
    run(name, None)
    assert reports[-1][0] == said[1] % track


def test_monitor_track_to_a_state_and_without_a_track(sample, reports):
    track = archetypes.create_animation_track("track")
    track["monitor"] = True
    run("monitorTrack", track, state=True)
    assert track["monitor"] is True
    tm.scene.deselectAll()
    run("monitorTrack", None)
    assert reports[-1][0] == "No track selected"


def test_monitor_tracks_monitors_exactly_the_given_ones_and_undo_restores_each(sample, reports):
    tracks = [archetypes.create_simulation_track("sim") for _ in range(3)]
    states = [True, False, True]
    for track, state in zip(tracks, states):
        track["monitor"] = state
    run("monitorTracks", [tracks[1]])
    assert [track["monitor"] for track in tracks] == [False, True, False]
    undo_last()
    assert [track["monitor"] for track in tracks] == states
    tm.scene.deselectAll()
    run("monitorTracks")
    assert reports[-1][0] == "No track selected"


@pytest.mark.parametrize("name, args, prop, value, said", [
    ("setInterpolation", (1,), "interpolation", 1, "Set %s.interpolation = 1"),
    ("setLoopMode", (2,), "loopMode", 2, "Set %s.loopMode = 2"),
    ("setLoopMode", (9,), "loopMode", 0, "Set %s.loopMode = 9"),
])
def test_track_enumerations_of_the_selected_animation_track(sample, reports, name, args, prop, value, said):
    track = archetypes.create_animation_track("anim")
    tm.scene.setSelection([track])
    before = track[prop]
    run(name, *args)
    assert track[prop] == value and reports[-1][0] == said % track
    undo_last()
    assert track[prop] == before


def test_set_loop_mode_without_a_selected_track(sample, reports):
    tm.scene.deselectAll()
    run("setLoopMode")
    assert reports[-1][0] == "No clips selected"


def test_move_clip_writes_the_start_and_then_cannot_refresh(sample, stderr):
    track = archetypes.create_simulation_track("sim")
    clip = archetypes.create_simulation_clip("take", track)
    tm.scene.setSelection([clip])
    run("moveClip", 5)
    assert clip["start"] == 5 and "NotImplementedError" in stderr.getvalue()


def test_copy_in_live_mode_writes_the_index_after_and_undoes(sample):
    solver, _markers = sample
    tm.setMode(tm.kLiveMode)
    before = tm.scene.getCurrentIndex(solver)
    run("copy")
    assert solver["currentIndex"] == before + 1
    undo_last()
    assert solver["currentIndex"] == before


def test_paste_is_not_implemented(sample, reports):
    run("paste")
    assert reports[0] == ("Not yet implemented", operator.WARNING)


def test_transfer_of_the_transport_is_not_implemented_and_changes_nothing(sample, reports):
    run("transfer", keyframe=True)
    assert reports == [("Not yet implemented", operator.WARNING)] and undo_last() == []


def test_cut_clip_leaves_two_clips_and_undo_one(sample, reports):
    track = archetypes.create_simulation_track("sim")
    clip = archetypes.create_simulation_clip("take", track)
    clip["start"], clip["end"] = 0, 100
    run("cutClip", clip, 40)
    [duplicate] = [other for other in tm.scene.findMembers(track, tm.kSimulationClip) if other != clip]
    assert (clip["start"], clip["end"], duplicate["start"], duplicate["end"]) == (0, 40, 40, 100)
    assert tm.scene.getParent(duplicate) == track or tm.scene.isMemberOf(duplicate, track)
    undo_last()
    assert clip["end"] == 100 and tm.scene.removed(duplicate)
    redo_next()
    assert clip["end"] == 40 and not tm.scene.removed(duplicate)


class Grid:
    """A grid panel's interface for the grid operators."""

    def __init__(self, zoom=(10.0, 15.0)):
        self.pan, self.zoom, self.rect, self.pivot = imgui.ImVec2(0, 0), imgui.ImVec2(*zoom), None, None

    def get_pan(self):
        return self.pan

    def set_pan(self, pan):
        self.pan = pan

    def get_zoom(self):
        return self.zoom

    def set_zoom(self, zoom, pivot):
        self.zoom, self.pivot = zoom, pivot

    def get_top_left(self):
        return imgui.ImVec2(100, 50)

    def set_selection_rectangle(self, rect):
        self.rect = rect


@pytest.fixture
def grid(monkeypatch):
    panel = Grid()
    monkeypatch.setattr(layout, "find", lambda name: panel if name == "arrangementGrid" else {}[name])
    return panel


def drag(io, start, end):
    press(io, 0, *start)
    operator.immediate_modal(window_event("LEFTMOUSE", "PRESS", "MOUSE"))
    move_to(io, *end)
    operator.immediate_modal(window_event("MOUSEMOVE", "NOTHING", "MOUSE"))
    operator.immediate_modal(window_event("TICK", "NOTHING", "NONE"))
    release(io, 0)
    operator.immediate_modal(window_event("LEFTMOUSE", "RELEASE", "MOUSE"))


@pytest.mark.parametrize("name", ["panGrid", "zoomGrid", "selectGrid", "clipViewDragNote"])
def test_grid_operators_without_their_panel_cancel(sample, name):
    run(name, "arrangementGrid", [], sample[0]) if name == "clipViewDragNote" else run(name, "arrangementGrid")
    assert operator.active() is None


def test_pan_grid_follows_the_mouse(sample, grid, imgui_io, reports):
    run("panGrid", "arrangementGrid")
    drag(imgui_io, (200, 100), (230, 90))
    assert (grid.pan.x, grid.pan.y) == (30, -10) and operator.active() is None
    assert reports[-1][0] == "Pan Grid (0.0, 0.0) -> (30.0, -10.0)"


def test_zoom_grid_horizontally_and_with_shift_vertically(sample, grid, imgui_io, reports):
    run("zoomGrid", "arrangementGrid")
    drag(imgui_io, (200, 100), (240, 100))
    assert (grid.zoom.x, grid.zoom.y) == (11.0, 15.0) and (grid.pivot.x, grid.pivot.y) == (100, 50)
    imgui_io.KeyShift = True
    try:
        run("zoomGrid", "arrangementGrid")
        drag(imgui_io, (200, 100), (200, 104))
    finally:
        imgui_io.KeyShift = False
    assert (grid.zoom.x, grid.zoom.y) == (11.0, 14.0)
    assert reports[-1][0] == "Zoom Grid (11.0, 15.0) -> (11.0, 14.0)"


def test_select_grid_sets_the_rectangle_relative_to_the_panel(sample, grid, imgui_io):
    run("selectGrid", "arrangementGrid")
    drag(imgui_io, (200, 100), (260, 120))
    rect = grid.rect
    assert (rect.topLeft.x, rect.topLeft.y, rect.bottomRight.x, rect.bottomRight.y) == (100, 50, 160, 70)


def test_dragging_notes_by_35_pixels_at_10_per_frame_moves_them_3_frames(sample, imgui_io, monkeypatch, reports):
    view = Grid(zoom=(10.0, 15.0))
    monkeypatch.setattr(layout, "find", lambda name: view)
    track = archetypes.create_simulation_track("sim")
    clip = archetypes.create_simulation_clip("take", track)
    note = tm.scene.create(tm.kNote, "note")
    tm.scene.assign(note, clip)
    note["start"], note["end"] = 10, 20
    assert tm.fn.Clip(clip).setKeyframe(note, "linearPosition", 12, t.Vector(1, 2, 3)) == tm.kSuccess
    run("clipViewDragNote", "clipView", [note, track], clip)
    press(imgui_io, 0, 100, 100)
    move_to(imgui_io, 135, 100)
    operator.immediate_modal(window_event("MOUSEMOVE", "NOTHING", "MOUSE"))
    release(imgui_io, 0)
    operator.immediate_modal(window_event("LEFTMOUSE", "RELEASE", "MOUSE"))
    assert (note["start"], note["end"]) == (13, 23)
    assert tm.fn.Clip(clip).hasKeyframe(note, "linearPosition", 15)
    assert reports[-1][0] == "Offset %s.10 -> 13" % note


@pytest.fixture
def sample_host(monkeypatch):
    """The example builder's host opening scene files as the sample host does."""
    spy = HostSpy(open_default.host)
    spy.openScene = probe.openSceneFile
    monkeypatch.setattr(open_default, "host", spy)
    return spy


@pytest.fixture
def folder(tmp_path, monkeypatch):
    """A working and temporary folder of the test's own; the current file forgotten afterwards."""
    monkeypatch.chdir(tmp_path)
    monkeypatch.setattr(util, "get_tempdir", lambda: str(tmp_path))
    yield tmp_path
    dump.clear_current_file()


def test_new_scene_makes_an_empty_current_scene_and_forgets_the_file(sample, folder):
    solver, _markers = sample
    dump.set_current_file(str(folder / "old.tmbz"))
    run("newScene")
    assert tm.scene.getCurrent() != solver and not dump.has_current_file()
    assert options.read("drawAnimationOutline") is False


@pytest.mark.parametrize("file_type, extension", [(0, ".tmb"), (1, ".tmbz"), (7, ".tmbz")])
def test_save_scene_then_open_it(sample, folder, reports, messages, file_type, extension):
    run("saveScene", "shot", file_type)
    saved = folder / ("shot" + extension)
    assert saved.exists() and reports[-1][0].startswith("Successfully saved %s in " % saved)
    run("openScene", str(saved))
    assert sorted(str(m) for m in tm.scene.findMembers(tm.scene.getCurrent(), tm.kMarker))
    assert messages[-1][0] == "Successfully opened (%s)" % saved and messages[-1][1].endswith(" ms")
    assert tm.getMode() == tm.kLiveMode


def test_open_scene_cancelled_by_the_host_cancels(sample, folder, messages):
    run("openScene")
    assert messages == [] and operator.last_operator().name == "openScene"


def test_open_scene_of_a_missing_file_fails_in_the_framework(sample, folder, stderr):
    run("openScene", str(folder / "missing.tmbz"))
    assert "File does not exists" in stderr.getvalue()


def test_save_current_file_and_save_as(sample, folder, monkeypatch):
    dump.set_current_file(str(folder / "first.tmb"))
    run("saveCurrentFile")
    assert (folder / "first.tmb").exists(), "saved again to the current file"
    monkeypatch.setattr(commands, "host", types.SimpleNamespace(requestFile=lambda existing: str(folder / "as.tmb")))
    run("saveAs")
    assert (folder / "as.tmb").exists()
    assert dump.get_current_file() == (folder / "as.tmb").as_posix()
    (folder / "as.tmb").unlink()
    run("saveCurrentFile")
    assert (folder / "as.tmb").exists() and not (folder / "as.tmbz").exists(), "the same file, plain again"
    dump.clear_current_file()
    run("saveCurrentFile")
    assert dump.get_current_file() == (folder / "as.tmb").as_posix()


def test_open_last_save_forgets_the_file(sample, folder, messages):
    run("saveScene", "lastSave")
    run("openLastSave")
    assert messages[-1][0].startswith("Successfully opened last save (") and not dump.has_current_file()


def test_autosave_and_autoload_in_a_folder_of_the_users_own(sample, folder, messages, stderr):
    run("autosave")
    saved = folder / ("tumbra-%d" % os.getuid()) / "autosave.tmbz"
    assert saved.exists() and (saved.parent.stat().st_mode & 0o777) == 0o700
    run("autoload")
    assert messages[-1][0] == "Successfully auto loaded (%s)" % saved
    assert not dump.has_current_file()
    # Another's folder, or one others may write to, is refused.
    saved.parent.chmod(0o777)
    run("autosave")
    assert "is not the user's own" in stderr.getvalue()


def test_autoload_without_an_autosave_opens_the_manikin(sample, folder, messages, sample_host):
    run("autoload")
    scene = tm.scene.getCurrent()
    assert str(scene) == "solver" and len(tm.scene.findMembers(scene, tm.kMarker)) > 5
    assert messages[-1][0] == "Successfully auto loaded (manikin)" and not dump.has_current_file()


@pytest.mark.parametrize("example, name, markers", [
    (0, "manikin", None),
    (1, "box", ["box"]),
    (2, "chain", ["chain0", "chain1"]),
    (3, "combinedMesh", ["combinedMesh"]),
])
def test_example_scenes(sample, sample_host, messages, example, name, markers):
    run("openDefault", example)
    scene = tm.scene.getCurrent()
    made = [str(marker) for marker in tm.scene.findMembers(scene, tm.kMarker)]
    assert made == markers if markers else len(made) > 5
    assert messages[-1][0] == "Successfully opened example scene '%s'" % name
    assert tm.getMode() == tm.kLiveMode


def test_the_chain_and_the_weightless_scenes(sample, sample_host, messages):
    run("openDefault", 2)
    scene = tm.scene.getCurrent()
    chain0, chain1 = tm.scene.findByName("chain0"), tm.scene.findByName("chain1")
    assert tm.scene.getParent(chain1) == chain0 and scene["gravity"] == t.Vector(0, 0, 0)
    assert (chain1["shapeType"], chain1["shapeLength"]) == (6, 5.0)
    assert tm.math.toTranslation(chain1["inputMatrix"]) == t.Vector(5, 0, 0)


def test_the_combined_mesh_holds_72_cubes(sample, sample_host, messages):
    run("openDefault", 3)
    mesh = tm.scene.findByName("combinedMesh")["inputGeometry"]
    assert len(mesh.vertices) == 72 * len(tm.geometry.cube().vertices)


def test_the_performance_test_scene_has_250_boxes_on_a_ground(sample, sample_host, messages):
    run("openDefault", 4)
    boxes = [name for name in ("box%d%d%d" % (x, y, z) for x in range(5) for y in range(10) for z in range(5))
             if tm.scene.valid(tm.scene.findByName(name))]
    assert len(boxes) == 250 and tm.scene.findByName("ground")["inputType"] == 2


def test_execute_script_runs_text_and_prints_its_errors(sample, stderr):
    run("executeScript", "import builtins\nbuiltins.ran_by_the_terminal = 42")
    import builtins

    assert builtins.ran_by_the_terminal == 42
    del builtins.ran_by_the_terminal
    run("executeScript", "1 / 0")
    assert "ZeroDivisionError" in stderr.getvalue()


def test_execute_script_editor_clears_the_console_and_runs_the_editor(sample, monkeypatch):
    cleared = []
    monkeypatch.setattr(tm.ui, "ConsoleClear", lambda: cleared.append(True))
    monkeypatch.setattr(tm.ui, "TextEditorGetText", lambda: "import builtins\nbuiltins.edited = 7")
    run("executeScriptEditor")
    import builtins

    assert cleared == [True] and builtins.edited == 7
    del builtins.edited


@pytest.mark.parametrize("name, level", [
    ("setLoggingOff", logging.CRITICAL),
    ("setLoggingDebug", logging.DEBUG),
    ("setLoggingInfo", logging.INFO),
    ("setLoggingWarning", logging.WARNING),
])
def test_logging_levels(reports, name, level):
    logger = logging.getLogger("tumbra")
    before = logger.level
    try:
        run(name)
        assert logger.level == level and reports[-1] == ("Set logging level to %d" % level, level)
    finally:
        logger.setLevel(before)
