"""The public utility functions of the script layer: names and entities,
selection, frozen and masked markers, opening and saving scenes, cameras,
playback settings, default boxes and monitored tracks.

Scene files are read and written by the scene file format, `tumbra.dump`.
"""

import math
import os
import traceback

import tumbrac as tm

from tumbra import dump, options
from tumbra.util import random_color

host = tm.host.getInterface()


def name_to_entity(name):
    return tm.scene.findByName(name)


def entity_to_name(entity):
    """The entity's name when it is set and valid, else the empty string."""
    return str(entity) if entity and tm.scene.valid(entity) else ""


def names_to_entities(names):
    return [entity for entity in map(name_to_entity, names) if tm.scene.valid(entity)]


def entities_to_names(entities):
    return [str(entity) for entity in entities if tm.scene.valid(entity)]


def set_selection(entities, synchronise_host=True):
    tm.scene.setSelection(entities)
    if synchronise_host:
        tm.host.getInterface().setSelection(entities)


def select_from_names(names):
    set_selection(names_to_entities(names), synchronise_host=False)


def get_selection_names(typ=tm.kAny):
    return entities_to_names(tm.scene.getSelection(typ))


def frozen(entity):
    return tm.registry.has("FrozenComponent", entity)


def freeze(entity):
    tm.registry.emplace("FrozenComponent", entity)


def defrost(entity):
    tm.registry.erase("FrozenComponent", entity)


def erase_from_markers(component):
    for marker in tm.scene.ls(tm.kMarker):
        tm.registry.erase(component, marker)


def defrost_all():
    erase_from_markers("FrozenComponent")


def masked(entity):
    return tm.registry.has("MaskedComponent", entity)


def mask(entity):
    tm.registry.emplace("MaskedComponent", entity)


def unmask(entity):
    tm.registry.erase("MaskedComponent", entity)


def unmask_all():
    erase_from_markers("MaskedComponent")


def open_scene(path=None):
    """Opens a scene file, asking the host for one without a path; the absolute path."""
    if not path:
        try:
            path = host.requestFile(existing=True)
        except ValueError:
            raise ValueError("User cancelled file request")
        except RuntimeError as error:
            raise RuntimeError("Error requesting file (%s)" % error)
    path = os.path.abspath(path)
    if not os.path.exists(path):
        raise RuntimeError("File does not exists (%s)" % path)
    dump.load(path)
    dump.set_current_file(path)
    tm.setMode(tm.kLiveMode)
    has_animation = bool(tm.scene.findMembers(tm.scene.getCurrent(), tm.kAnimationClip))
    options.write("drawAnimationOutline", has_animation)
    camera_home()
    return path


def save_scene(fname, file_type=dump.FileType.kTmbZ):
    """Writes the scene, as a zip unless `file_type` says otherwise; the file name written."""
    try:
        document = dump.save(fname, file_type=file_type)
    except Exception:
        traceback.print_exc()
        raise RuntimeError("Error saving file (%s)" % fname)
    # The name written, with its extension: saving again keeps the format and the file.
    written = document["metadata"]["filename"]
    dump.set_current_file(written)
    return written


def save_as():
    """Saves to a file the host asks for: plain JSON for ".tmb", else a zip."""
    try:
        fname = host.requestFile(existing=False)
    except RuntimeError as error:
        raise RuntimeError("Error requesting file (%s)" % error)
    base, extension = os.path.splitext(fname)
    return save_scene(base, dump.FileType.kTmb if extension == ".tmb" else dump.FileType.kTmbZ)


def set_camera(camera, viewport):
    """Makes `camera` the one the viewport looks through."""
    assert tm.registry.isA(camera, tm.kCamera), "%s was not a camera" % camera
    assert tm.registry.isA(viewport, tm.kViewport), "%s was not a viewport" % viewport
    current = host.getEntity(viewport, "camera")
    if current and tm.scene.valid(current):
        host.disconnect(current, "startState", viewport, "cameraState")
    host.connect(camera, "startState", viewport, "cameraState")


def camera_home(camera=None):
    """Puts the camera, by default that of the current scene's active viewport, at its home."""
    if camera is None:
        viewport = tm.scene.getCurrent()["activeViewport"]
        if not (viewport and tm.scene.valid(viewport)):
            return tm.kIgnored
        camera = viewport["camera"]
        if not (camera and tm.scene.valid(camera)):
            return tm.kIgnored
    camera["yaw"] = math.radians(45.0)
    camera["pitch"] = math.radians(-20.0)
    camera["roll"] = 0.0
    camera["distance"] = 70.0
    camera["position"] = tm.types.Vector(0, 5, 0)
    return tm.kSuccess


def set_playback_options(data):
    """The playback range and rate of `data`, each defaulting to the application's."""
    app = tm.registry.ctx("ApplicationStateComponent")
    fields = ["minFrame", "maxFrame", "startFrame", "endFrame", "playbackRate"]
    minFrame, maxFrame, startFrame, endFrame, playbackRate = (data.get(key, getattr(app, key)) for key in fields)
    host.setPlaybackRange(minFrame, maxFrame, startFrame, endFrame)
    host.setPlaybackRate(playbackRate)
    if "record" in data:
        app.isRecording = data["record"]


def make_box(name):
    """A marker of a unit box in a random colour."""
    box = host.create(tm.kMarker, name)
    host.setEnum(box, "shapeType", int(tm.kBox))
    host.setLinear3(box, "shapeExtents", tm.types.Vector(1, 1, 1))
    host.setAngular3(box, "shapeRotation", tm.types.Euler(0, 0, 0))
    host.setScalar(box, "linearStiffness", 0.0)
    host.setScalar(box, "angularStiffness", 0.0)
    host.setColor(box, "color", random_color())
    return box


def scene_tracks(typ):
    return tm.scene.findMembers(tm.scene.getCurrent(), typ)


def monitor_tracks(tracks, typ=tm.kAnyTrack):
    """Monitors exactly the given tracks among those of that kind."""
    for track in scene_tracks(typ):
        track["monitor"] = False
    for track in tracks:
        track["monitor"] = True


def get_monitored_tracks(typ=tm.kAnyTrack):
    return [track for track in scene_tracks(typ) if track["monitor"]]


def get_monitored_tracks_names(typ=tm.kAnyTrack):
    return entities_to_names(get_monitored_tracks(typ))
