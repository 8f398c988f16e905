"""Creation of instruments, clips and tracks with their standard set-up."""

import tumbrac as tm

from tumbra.util import random_color

host = tm.host.getInterface()


def create_instrument(typ, name):
    """An entity of the instrument registered as `typ`, in the current scene."""
    assert isinstance(typ, str), "%r was not type str" % typ
    instrument = tm.instrument.find(typ)
    if instrument is None:
        raise KeyError("No instrument '%s' was registered" % typ)
    entity = instrument.create(name)
    host.assign(entity, tm.scene.getCurrent())
    return entity


def create_clip(typ, name, track):
    """A clip starting at 0 at the host's rate, in the current scene and the track, its child."""
    clip = host.create(typ, name)
    host.setInteger(clip, "start", 0)
    host.setInteger(clip, "sampleRate", host.getPlaybackRate())
    host.assign(clip, tm.scene.getCurrent())
    host.assign(clip, track)
    host.setParent(clip, track)
    return clip


def create_animation_clip(name, track):
    """An animation clip of every marker of the current scene (one character per scene)."""
    assert tm.registry.isA(track, tm.kAnimationTrack), "%s was not an animation track" % track
    clip = create_clip(tm.kAnimationClip, name, track)
    for marker in tm.scene.findMembers(tm.scene.getCurrent(), tm.kMarker):
        host.assign(marker, clip)
    return clip


def create_simulation_clip(name, track):
    assert tm.registry.isA(track, tm.kSimulationTrack), "%s was not a simulation track" % track
    return create_clip(tm.kSimulationClip, name, track)


def create_track(typ, name, color):
    """A track of the current scene, indexed after those of its kind already there."""
    scene = tm.scene.getCurrent()
    index = len(tm.scene.findMembers(scene, typ))
    track = host.create(typ, name)
    host.setColor(track, "color", color)
    host.setInteger(track, "index", index)
    host.assign(track, scene)
    return track


def create_animation_track(name):
    return create_track(tm.kAnimationTrack, name, tm.types.Color(0.3, 0.3, 0.3, 1.0))


def create_simulation_track(name):
    return create_track(tm.kSimulationTrack, name, random_color())
