"""The operators of keyframes, time, playback and recording, each run once through the operator
framework against the sample character and, when undoable, undone."""

import types

import imgui
import pytest
import tumbrac as tm
from imgui_input import imgui_io, move_to, press, release  # noqa: F401 (a fixture)
from operator_scene import redo_next, reports, run, sample, spy_host, undo_last  # noqa: F401 (fixtures)
from tumbra import archetypes, events, operator
from tumbra.operators import playback_options, record_clip, toggle_play
from tumbra.operators.animation.utils import KEY
from tumbrac import types as t
from window_events import window_event

HOST = tm.host.getInterface()
APP = tm.registry.ctx("ApplicationStateComponent")


def at(x):
    return t.Matrix.fromTranslation(t.Vector(x, 0, 0))


@pytest.fixture
def keyed(sample):
    """The character's animation clip, its first marker keyed at 10 and 11."""
    solver, markers = sample
    track = archetypes.create_animation_track("anim")
    clip = archetypes.create_animation_clip("take", track)
    keys = tm.fn.Clip(clip)
    for time in (10, 11):
        assert keys.setKeyframe(markers[0], KEY, time, at(time)) == tm.kSuccess
    solver["activeTrack"], solver["activeClip"] = track, clip
    return solver, markers, track, clip


@pytest.fixture
def frames():
    """The playback range 0 to 100, frame 10; put back afterwards."""
    before = HOST.getPlaybackRange(), HOST.getAbsoluteFrame()
    HOST.setPlaybackRange(0, 100, 0, 100)
    HOST.setAbsoluteFrame(10)
    yield
    HOST.setPlaybackRange(*before[0])
    HOST.setAbsoluteFrame(before[1])


class AppState:
    """The application state with some fields of the test's own."""

    def __init__(self, **fields):
        self.__dict__.update(fields)

    def __getattr__(self, name):
        return getattr(APP, name)


@pytest.fixture
def app_state(monkeypatch):
    """app_state(**fields): the application state the operators see, with those fields."""

    def install(**fields):
        state = AppState(**fields)
        context = tm.registry.ctx
        monkeypatch.setattr(tm.registry, "ctx",
                            lambda name: state if name == "ApplicationStateComponent" else context(name))
        return state

    return install


@pytest.fixture
def playing(app_state):
    """The application state seen by the operators while playing and recording."""
    return app_state(isPlaying=True, isRecording=True)


def key_times(clip, marker):
    return [time for time in range(0, 20) if tm.fn.Clip(clip).hasKeyframe(marker, KEY, time)]


def test_set_keyframe_in_a_scene_without_tracks_makes_them_and_undo_takes_them_away(sample, frames, reports):
    solver, markers = sample
    run("setKeyframe")
    track, clip = solver["activeTrack"], solver["activeClip"]
    assert (str(track), str(clip)) == ("animTrack1", "animClip1")
    assert all(tm.fn.Clip(clip).hasKeyframe(marker, KEY, 10) for marker in markers)
    assert reports[0][0] == "Set keyframe animTrack1:animClip1 @ 10" and not solver["solverEnabled"]
    undo_last()
    assert not tm.scene.valid(track) and not tm.scene.valid(clip)
    assert solver["activeClip"] == tm.registry.null and solver["activeTrack"] == tm.registry.null


def test_set_keyframe_over_a_key_puts_the_old_key_back_on_undo(keyed, frames):
    _solver, markers, _track, clip = keyed
    keys = tm.fn.Clip(clip)
    keys.setInterpolation(markers[0], KEY, 0, t.Tangent(t.TangentType.kStep), t.Tangent(t.TangentType.kStep))
    markers[0]["inputMatrix"] = at(50)
    run("setKeyframe", targets=[markers[0]])
    assert keys.evaluateMatrix(markers[0], KEY, 10) != at(10)
    undo_last()
    assert keys.evaluateMatrix(markers[0], KEY, 10) == at(10)
    assert keys.getInterpolation(markers[0], KEY, 0).tanOut.type == t.TangentType.kStep
    redo_next()
    assert keys.evaluateMatrix(markers[0], KEY, 10) != at(10)


def test_delete_keyframes_and_undo(keyed, reports):
    _solver, markers, _track, clip = keyed
    run("deleteKeyframes", clip, [10])
    assert key_times(clip, markers[0]) == [11]
    assert reports[-1][0] == "Delete Keyframes %s [10]" % clip
    undo_last()
    assert key_times(clip, markers[0]) == [10, 11]
    assert tm.fn.Clip(clip).evaluateMatrix(markers[0], KEY, 10) == at(10)


def test_keyframe_operators_without_their_inputs_and_no_clip_view_cancel(keyed):
    for name in ("deleteKeyframes", "stepInterpolateKeyframes"):
        assert run(name).name == name
        assert undo_last() == []


def test_offset_keyframes_moves_keys_and_undo_moves_them_back(keyed):
    _solver, markers, _track, clip = keyed
    run("offsetKeyframes", clip, [10, 11], 1)
    assert key_times(clip, markers[0]) == [11, 12]
    assert tm.fn.Clip(clip).evaluateMatrix(markers[0], KEY, 12) == at(11)
    undo_last()
    assert key_times(clip, markers[0]) == [10, 11]
    assert tm.fn.Clip(clip).evaluateMatrix(markers[0], KEY, 11) == at(11)


@pytest.mark.parametrize("name, kind", [
    ("stepInterpolateKeyframes", t.TangentType.kStep),
    ("linearInterpolateKeyframes", t.TangentType.kLinear),
    ("curveInterpolateKeyframes", t.TangentType.kAuto),
])
def test_interpolation_of_keys_by_index_and_undo(keyed, name, kind):
    _solver, markers, _track, clip = keyed
    keys = tm.fn.Clip(clip)
    before = keys.getInterpolation(markers[0], KEY, 1).tanIn.type
    run(name, clip, [1])
    pair = keys.getInterpolation(markers[0], KEY, 1)
    assert (pair.tanIn.type, pair.tanOut.type) == (kind, kind)
    undo_last()
    assert keys.getInterpolation(markers[0], KEY, 1).tanIn.type == before


@pytest.mark.parametrize("name, prop", [("setActiveClip", "activeClip"), ("setActiveTrack", "activeTrack")])
def test_the_active_clip_and_track_and_undo(keyed, name, prop):
    solver, _markers, track, clip = keyed
    other = archetypes.create_animation_track("other")
    made = archetypes.create_animation_clip("other", other) if prop == "activeClip" else other
    before = solver[prop]
    run(name, made)
    assert solver[prop] == made
    undo_last()
    assert solver[prop] == before


def test_next_and_previous_key_visit_the_keys_of_the_active_track(keyed, frames, reports):
    run("nextKey")
    assert HOST.getRelativeFrame() == 11 and reports[-1][0] == "10 -> 11"
    run("nextKey")
    assert HOST.getRelativeFrame() == 11, "no key after 11"
    run("previousKey")
    assert HOST.getRelativeFrame() == 10


@pytest.mark.parametrize("name, args, frame", [
    ("stepForward", (), 11),
    ("stepBackward", (), 9),
    ("setCurrentFrame", (42,), 42),
    ("seek", (-1,), 9),
    ("seek", (), 11),
    ("rewind", (), 0),
    ("gotoEnd", (), 100),
])
def test_time_operators_move_the_frame(sample, frames, name, args, frame):
    run(name, *args)
    assert HOST.getAbsoluteFrame() == frame


def test_go_to_end_asks_the_host_for_the_end(sample, frames, spy_host):
    from tumbra.operators import time as time_operators

    spy = spy_host(time_operators, "setRelativeFrame")
    run("gotoEnd")
    assert spy.calls == [("setRelativeFrame", (-1,))]


def test_time_stands_while_playing(sample, frames, playing):
    for name in ("stepForward", "seek", "rewind", "nextKey"):
        run(name)
    assert HOST.getAbsoluteFrame() == 10


def test_set_current_time_rounds_and_undoes(sample, frames):
    run("setCurrentTime", 24.6)
    assert HOST.getAbsoluteFrame() == 25
    undo_last()
    assert HOST.getAbsoluteFrame() == 10


def test_set_and_touch_the_current_index_of_the_scene_and_its_clips(keyed):
    solver, _markers, _track, clip = keyed
    before = solver["currentIndex"]
    run("setCurrentIndex", 7)
    assert (solver["currentIndex"], clip["currentIndex"]) == (7, 7)
    undo_last()
    assert solver["currentIndex"] == before
    clip["currentIndex"] = 99
    run("touchCurrentIndex")
    assert clip["currentIndex"] == tm.fn.Scene(solver).getCurrentIndex()


def test_set_simulation_target_and_undo(sample):
    solver, _markers = sample
    frames = tm.fn.Scene(solver)
    before = frames.getSimulationFrameTarget()
    run("setSimulationTarget", 12)
    assert frames.getSimulationFrameTarget() == 12
    undo_last()
    assert frames.getSimulationFrameTarget() == before


def test_set_current_scene_makes_it_current_and_selects_it(sample):
    solver, _markers = sample
    other = tm.scene.create(tm.kSolver, "other")
    run("setCurrentScene", int(other))
    assert tm.scene.getCurrent() == other and tm.scene.getSelection() == [other]
    tm.scene.setCurrent(solver)


@pytest.fixture
def display(imgui_io):
    """A display 1000 pixels wide: 10 pixels per frame of the range 0 to 100."""
    before = imgui_io.DisplaySize
    imgui_io.DisplaySize = imgui.ImVec2(1000, 600)
    yield imgui_io
    imgui_io.DisplaySize = before


def drag(io, x0, x1):
    """A left-button drag from x0 to x1, through the active modal operator."""
    press(io, 0, x0, 100)
    operator.immediate_modal(window_event("LEFTMOUSE", "PRESS", "MOUSE"))
    move_to(io, x1, 100)
    operator.immediate_modal(window_event("MOUSEMOVE", "NOTHING", "MOUSE"))
    release(io, 0)
    operator.immediate_modal(window_event("LEFTMOUSE", "RELEASE", "MOUSE"))


def test_scrub_timeline_by_dragging_continues_from_the_last_drag_and_undoes(sample, frames, display):
    run("scrubTimeline")
    assert operator.active().name == "scrubTimeline"
    drag(display, 100, 135)
    assert HOST.getAbsoluteFrame() == 13
    drag(display, 500, 480)
    assert HOST.getAbsoluteFrame() == 11
    drag(display, 0, -5000)
    assert HOST.getAbsoluteFrame() == 0, "not below the range"
    operator.finish()
    undo_last()
    assert HOST.getAbsoluteFrame() == 10
    redo_next()
    assert HOST.getAbsoluteFrame() == 0


def test_scrubbing_an_empty_range_scrubs_a_frame_per_display_width(sample, frames, display, app_state):
    app_state(startFrame=10, endFrame=10)
    run("scrubTimeline")
    drag(display, 0, 1500)
    assert HOST.getAbsoluteFrame() == 11
    operator.finish()


def test_scrub_timeline_pauses_playback_and_resumes_it(sample, frames, display, spy_host, playing):
    from tumbra.operators import scrub_timeline

    spy = spy_host(scrub_timeline, "pause", "play")
    run("scrubTimeline")
    playing.isPlaying = False
    operator.finish()
    assert spy.calls == [("pause", ()), ("play", ())]


def test_scrub_current_index_stays_between_four_and_the_simulated_frame(sample, frames, display):
    solver, _markers = sample
    scene = tm.fn.Scene(solver)
    scene.setSimulationFrame(20)
    before = scene.getCurrentIndex()
    run("scrubCurrentIndex")
    drag(display, 0, -1000)
    assert solver["currentIndex"] == 4
    drag(display, 0, 1000)
    assert solver["currentIndex"] == 20
    assert not tm.registry.ctx("LiveManipulator").isScrubbing
    operator.finish()
    undo_last()
    assert solver["currentIndex"] == before


def test_scrub_simulation_moves_the_target_with_no_upper_bound(sample, frames, display):
    solver, _markers = sample
    scene = tm.fn.Scene(solver)
    scene.setSimulationFrameTarget(10)
    run("scrubSimulation")
    drag(display, 0, 3000)
    assert scene.getSimulationFrameTarget() == 310
    operator.finish()


def test_toggle_play_plays_and_pauses_and_stops_recording(sample, spy_host, playing):
    spy = spy_host(toggle_play, "play", "pause")
    run("togglePlay")
    playing.isPlaying = False
    run("togglePlay")
    assert spy.calls == [("pause", ()), ("play", ())] and not playing.isRecording


def test_toggle_record_flips_recording(sample):
    APP.isRecording = False
    run("toggleRecord")
    assert APP.isRecording
    run("toggleRecord")
    assert not APP.isRecording


def test_playback_options_apply_the_given_keys_and_undo(sample, frames, spy_host, monkeypatch, reports):
    spy = spy_host(playback_options, "play", "pause")
    APP.isRecording = False
    run("playbackOptions", startFrame=5, record=True)
    assert (APP.startFrame, APP.isRecording) == (5, True) and spy.calls == [("play", ())]
    assert reports[-1] == ("Set {'startFrame': 5, 'record': True}", operator.INFO)
    undo_last()
    assert (APP.startFrame, APP.isRecording) == (0, False)
    run("playbackOptions", endFrame=50, undoable=False)
    assert APP.endFrame == 50 and reports[-1][1] == operator.DEBUG


def test_recording_clips_on_monitored_tracks(sample, frames, reports):
    solver, _markers = sample
    track = archetypes.create_simulation_track("sim")
    track["monitor"] = True
    earlier = archetypes.create_simulation_clip("earlier", track)
    earlier["start"], earlier["end"] = 0, 30
    run("recordClipStart")
    [(recorded_track, clip)] = record_clip.g_recording_clips
    assert recorded_track == track and (clip["start"], clip["end"]) == (10, 11)
    assert earlier["end"] == 9 and solver["activeClip"] == clip
    HOST.setAbsoluteFrame(15)
    run("recordClipContinue")
    assert clip["end"] == 16
    HOST.setAbsoluteFrame(5)
    run("recordClipContinue")
    assert record_clip.g_recording_clips == [], "looped: no longer extended"
    undo_last()
    assert tm.scene.removed(clip) and reports[-1][0] == "Removed %s" % clip
    redo_next()
    assert not tm.scene.removed(clip)
    run("recordClipStop")


def test_playback_steps_while_recording_run_the_recording_operators(sample, frames):
    track = archetypes.create_simulation_track("sim")
    track["monitor"] = True
    APP.isRecording = True
    def step(value):
        events.on_application_event(types.SimpleNamespace(type="PLAYBACK", value=value))

    try:
        step("STEP_START")
        [(_track, clip)] = record_clip.g_recording_clips
        assert (clip["start"], clip["end"]) == (10, 11)
        HOST.setAbsoluteFrame(12)
        step("STEP_FORWARD")
        assert clip["end"] == 13
        step("STEP_STOP")
        assert record_clip.g_recording_clips == []
    finally:
        APP.isRecording = False


def test_record_makes_a_track_and_clip_and_steps_every_frame(sample, frames, monkeypatch):
    printed = []
    monkeypatch.setattr("builtins.print", lambda *args, **kwargs: printed.append(args[0]))
    HOST.setPlaybackRange(0, 5, 0, 5)
    run("record")
    assert tm.getMode() == tm.kPerformanceMode
    assert tm.scene.valid(tm.scene.findByName("recordedTrack1"))
    clip = tm.scene.findByName("pastedClip1")
    assert clip["start"] == 0 and printed == ["Not yet implemented"] * 6, printed
    assert HOST.getAbsoluteFrame() == 10


def test_offset_solver_moves_the_scene_along_x_and_undoes(sample):
    solver, _markers = sample
    before = solver["inputMatrix"]
    run("offsetSolver", 12.0, axis=2)
    assert tm.math.toTranslation(solver["inputMatrix"]).x == 12.0
    undo_last()
    assert solver["inputMatrix"] == before
