"""tumbra.commands and tumbra.archetypes against a real scene: boxes, tracks, clips, selection,
frozen and masked markers, cameras, playback and the scene-file commands."""

import io
import math
import os
import sys

import pytest
import tumbrac as tm
from current_scene import scene  # noqa: F401 (a fixture)
from tumbra import archetypes, commands, dump, options
from tumbrac import types as t

HOST = tm.host.getInterface()


def channels(color):
    return (color.r, color.g, color.b, color.a)


def assert_pastel(color):
    hsv = color.toHsv()
    assert 0.0 <= hsv.hue < 250.0 and (hsv.saturation, hsv.value) == pytest.approx((0.7, 0.7), abs=1e-4)


def test_make_box_makes_a_marker_of_a_unit_box(scene):
    box = commands.make_box("box")
    assert tm.registry.isA(box, tm.kMarker) and str(box) == "box"
    assert box["shapeType"] == int(tm.kBox)
    assert box["shapeExtents"] == t.Vector(1, 1, 1)
    rotation = box["shapeRotation"]
    assert (rotation.x, rotation.y, rotation.z) == (0, 0, 0)
    assert (box["linearStiffness"], box["angularStiffness"]) == (0.0, 0.0)
    assert_pastel(box["color"])
    assert str(commands.make_box("box")) != "box"  # names stay unique


def test_tracks_are_indexed_by_kind_in_the_current_scene(scene):
    # A new scene already holds the default tracks.
    animated = tm.scene.findMembers(scene, tm.kAnimationTrack)
    simulated = tm.scene.findMembers(scene, tm.kSimulationTrack)
    first = archetypes.create_animation_track("anim")
    second = archetypes.create_animation_track("anim")
    simulation = archetypes.create_simulation_track("sim")
    assert [track["index"] for track in (first, second, simulation)] == [
        len(animated), len(animated) + 1, len(simulated)]
    assert channels(first["color"]) == pytest.approx((0.3, 0.3, 0.3, 1.0))
    assert_pastel(simulation["color"])
    assert tm.scene.findMembers(scene, tm.kAnimationTrack) == animated + [first, second]
    assert tm.scene.findMembers(scene, tm.kSimulationTrack) == simulated + [simulation]


def test_an_animation_clip_holds_the_markers_of_the_scene(scene):
    markers = [tm.scene.create(tm.kMarker, name) for name in ("hip", "spine")]
    for marker in markers:
        tm.scene.assign(marker, scene)
    track = archetypes.create_animation_track("anim")
    clip = archetypes.create_animation_clip("take", track)
    assert tm.registry.isA(clip, tm.kAnimationClip) and str(clip) == "take"
    assert (clip["start"], clip["sampleRate"]) == (0, HOST.getPlaybackRate())
    assert tm.scene.isMemberOf(clip, scene) and tm.scene.isMemberOf(clip, track)
    assert tm.scene.getParent(clip) == track
    assert tm.scene.findMembers(clip, tm.kMarker) == markers


def test_a_simulation_clip_holds_no_markers(scene):
    tm.scene.assign(tm.scene.create(tm.kMarker, "hip"), scene)
    track = archetypes.create_simulation_track("sim")
    clip = archetypes.create_simulation_clip("take", track)
    assert tm.registry.isA(clip, tm.kSimulationClip)
    assert (clip["start"], tm.scene.getParent(clip)) == (0, track)
    assert tm.scene.isMemberOf(clip, scene) and tm.scene.isMemberOf(clip, track)
    assert tm.scene.findMembers(clip, tm.kMarker) == []


def test_a_clip_needs_a_track_of_its_kind(scene):
    animation = archetypes.create_animation_track("anim")
    simulation = archetypes.create_simulation_track("sim")
    with pytest.raises(AssertionError, match="^%s was not an animation track$" % simulation):
        archetypes.create_animation_clip("take", simulation)
    with pytest.raises(AssertionError, match="^%s was not a simulation track$" % animation):
        archetypes.create_simulation_clip("take", animation)


def test_monitored_tracks(scene):
    sim = archetypes.create_simulation_track("sim")
    anim = [archetypes.create_animation_track("anim") for _track in range(2)]
    commands.monitor_tracks(anim)
    assert commands.get_monitored_tracks() == anim
    commands.monitor_tracks([sim], tm.kSimulationTrack)  # leaves the animation tracks alone
    assert commands.get_monitored_tracks() == [sim] + anim
    commands.monitor_tracks([anim[1]])
    assert commands.get_monitored_tracks() == [anim[1]]
    assert commands.get_monitored_tracks_names(tm.kAnimationTrack) == [str(anim[1])]
    assert commands.get_monitored_tracks(tm.kSimulationTrack) == []


class Recording(tm.host.Interface):
    """The library's host, recording the selections it is given."""

    def __init__(self):
        super().__init__()
        self.selections = []

    def setSelection(self, selection):
        self.selections.append([str(entity) for entity in selection])
        return tm.kSuccess


def test_names_entities_and_selection(scene, monkeypatch):
    boxes = [commands.make_box(name) for name in ("left", "right")]
    names = [str(box) for box in boxes]
    removed = commands.make_box("gone")
    tm.scene.destroy(removed)
    assert commands.name_to_entity(names[0]) == boxes[0]
    assert commands.names_to_entities([names[0], "nobody", names[1]]) == boxes
    assert commands.entities_to_names([boxes[1], removed, boxes[0]]) == names[::-1]
    assert (commands.entity_to_name(boxes[0]), commands.entity_to_name(removed)) == (names[0], "")
    assert commands.entity_to_name(tm.registry.null) == ""
    recording = Recording()
    tm.host.setInterface(recording)
    try:
        commands.set_selection(boxes)
        commands.select_from_names(["right"])
        commands.set_selection([boxes[0]], synchronise_host=False)
    finally:
        tm.host.setInterface(HOST)
    assert recording.selections == [names]
    assert commands.get_selection_names() == names[:1]
    assert commands.get_selection_names(tm.kSolver) == []
    tm.scene.deselectAll()


@pytest.mark.parametrize("test, add, remove, remove_all, component", [
    (commands.frozen, commands.freeze, commands.defrost, commands.defrost_all, "FrozenComponent"),
    (commands.masked, commands.mask, commands.unmask, commands.unmask_all, "MaskedComponent"),
])
def test_frozen_and_masked_markers(scene, test, add, remove, remove_all, component):
    boxes = [commands.make_box("box%d" % i) for i in range(3)]
    add(boxes[0])
    add(boxes[1])
    assert [test(box) for box in boxes] == [True, True, False]
    assert tm.registry.has(component, boxes[0])
    remove(boxes[0])
    remove(boxes[0])
    assert [test(box) for box in boxes] == [False, True, False]
    add(boxes[2])
    remove_all()
    assert not any(test(box) for box in boxes)


@pytest.fixture
def viewport(scene):
    """A viewport looking through a camera of its own, active in the current scene."""
    camera = tm.scene.create(tm.kCamera, "shotCamera")
    view = tm.scene.create(tm.kViewport, "shotView")
    commands.set_camera(camera, view)
    return camera, view


def cameras_of(view):
    return [str(item.getEntity()) for item in tm.scene.getIncoming(view, "cameraState")]


def test_set_camera_moves_the_viewport_to_another_camera(viewport):
    camera, view = viewport
    assert cameras_of(view) == ["shotCamera"] and view["camera"] == camera
    other = tm.scene.create(tm.kCamera, "otherCamera")
    commands.set_camera(other, view)
    assert cameras_of(view) == ["otherCamera"] and view["camera"] == other
    with pytest.raises(AssertionError, match="^shotView was not a camera$"):
        commands.set_camera(view, view)
    with pytest.raises(AssertionError, match="^otherCamera was not a viewport$"):
        commands.set_camera(other, other)


HOME = {"yaw": math.radians(45), "pitch": math.radians(-20), "roll": 0.0, "distance": 70.0}


def home_of(camera):
    return {name: camera[name] for name in HOME}


def test_camera_home_of_the_active_viewport(scene, viewport):
    camera, view = viewport
    scene["activeViewport"] = view
    camera["distance"] = 12.0
    assert commands.camera_home() == tm.kSuccess
    assert home_of(camera) == pytest.approx(HOME) and camera["position"] == t.Vector(0, 5, 0)
    other = tm.scene.create(tm.kCamera, "given")
    assert commands.camera_home(other) == tm.kSuccess and home_of(other) == pytest.approx(HOME)


def test_camera_home_without_an_active_viewport_changes_nothing(scene, viewport):
    camera, view = viewport
    camera["distance"] = 12.0
    assert commands.camera_home() == tm.kIgnored
    scene["activeViewport"] = tm.scene.create(tm.kViewport, "noCamera")
    assert commands.camera_home() == tm.kIgnored
    assert camera["distance"] == 12.0


def test_playback_options_default_to_the_applications(monkeypatch):
    app = tm.registry.ctx("ApplicationStateComponent")
    calls = []

    class Playback(tm.host.Interface):
        def setPlaybackRange(self, minFrame, maxFrame, startFrame, endFrame):
            calls.append(("range", minFrame, maxFrame, startFrame, endFrame))
            return tm.kSuccess

        def setPlaybackRate(self, rate):
            calls.append(("rate", rate))
            return tm.kSuccess

    monkeypatch.setattr(commands, "host", Playback())
    monkeypatch.setattr(app, "isRecording", False)
    commands.set_playback_options({"startFrame": 10, "playbackRate": 60})
    assert calls == [("range", app.minFrame, app.maxFrame, 10, app.endFrame), ("rate", 60)]
    assert app.isRecording is False
    commands.set_playback_options({"record": True})
    assert app.isRecording is True


class Failing:
    """A host whose file request fails, as the binding reports it."""

    def requestFile(self, existing=True):
        raise RuntimeError("Unhandled error")


def test_open_scene_when_the_file_request_fails(monkeypatch):
    # The library's own host answers a file request as cancelled.
    with pytest.raises(ValueError, match="^User cancelled file request$"):
        commands.open_scene()
    monkeypatch.setattr(commands, "host", Failing())
    with pytest.raises(RuntimeError, match=r"^Error requesting file \(Unhandled error\)$"):
        commands.open_scene()


def test_open_scene_of_a_missing_file_touches_nothing(tmp_path):
    current, mode = tm.scene.getCurrent(), tm.getMode()
    missing = tmp_path / "missing.tmb"
    with pytest.raises(RuntimeError, match=r"^File does not exists \(%s\)$" % missing):
        commands.open_scene(str(missing))
    relative = os.path.relpath(missing)
    with pytest.raises(RuntimeError, match=r"^File does not exists \(%s\)$" % missing):
        commands.open_scene(relative)
    assert (tm.scene.getCurrent(), tm.getMode()) == (current, mode)


def test_save_scene_writes_a_zip_by_default_and_open_scene_reads_it_back(tmp_path, scene):
    box = commands.make_box("crate")
    tm.scene.assign(box, scene)
    written = commands.save_scene(str(tmp_path / "shot"))
    assert written == (tmp_path / "shot.tmbz").as_posix()
    assert dump.get_current_file() == written
    plain = commands.save_scene(str(tmp_path / "plain"), dump.FileType.kTmb)
    assert plain.endswith("/plain.tmb")
    assert commands.open_scene(written) == written
    assert dump.get_current_file() == written and tm.getMode() == tm.kLiveMode
    opened = tm.scene.findByName("crate")
    assert tm.scene.valid(opened) and tm.scene.isMemberOf(opened, tm.scene.getCurrent())


def test_save_scene_into_a_missing_folder_says_which_file(tmp_path, monkeypatch):
    monkeypatch.setattr(sys, "stderr", io.StringIO())
    target = str(tmp_path / "missing" / "shot")
    with pytest.raises(RuntimeError, match=r"^Error saving file \(%s\)$" % target):
        commands.save_scene(target)
    assert "FileNotFoundError" in sys.stderr.getvalue()


def test_save_as_when_the_file_request_fails(monkeypatch):
    with pytest.raises(ValueError, match="^Cancelled$"):
        commands.save_as()
    monkeypatch.setattr(commands, "host", Failing())
    with pytest.raises(RuntimeError, match=r"^Error requesting file \(Unhandled error\)$"):
        commands.save_as()


def test_random_colours_are_pastel():
    for _draw in range(20):
        assert_pastel(commands.random_color())


def make_instrument_entity(name):
    """What an instrument's create does: an instrument entity that names its type."""
    entity = HOST.create(tm.kInstrument, name)
    HOST.setString(entity, "typeName", "testPinch")
    return entity


@pytest.fixture
def registered_instrument(monkeypatch):
    """An instrument registered as "testPinch" (through a stand-in of tumbrac.instrument.find
    where the module has no instruments yet)."""
    if hasattr(tm.instrument, "register"):
        class Pinch(tm.instrument.Instrument):
            def create(self, name):
                return make_instrument_entity(name)

        tm.instrument.register("testPinch", Pinch())
        yield
        tm.instrument.unregister("testPinch")
    else:
        stand_in = type("Pinch", (), {"create": staticmethod(make_instrument_entity)})()
        monkeypatch.setattr(tm.instrument, "find", {"testPinch": stand_in}.get, raising=False)
        yield


def test_an_instrument_entity_in_the_current_scene(scene, registered_instrument):
    entity = archetypes.create_instrument("testPinch", "pinchInstrument")
    assert tm.registry.isA(entity, tm.kInstrument) and str(entity) == "pinchInstrument"
    assert entity["typeName"] == "testPinch" and tm.scene.isMemberOf(entity, scene)
    with pytest.raises(KeyError) as raised:
        archetypes.create_instrument("nobody", "x")
    assert raised.value.args == ("No instrument 'nobody' was registered",)
    with pytest.raises(AssertionError, match="^3 was not type str$"):
        archetypes.create_instrument(3, "x")
