"""Moving to the next or previous key of the active track."""

import tumbrac as tm

from tumbra.operators import registrar
from tumbra.operators.entities import is_live
from tumbra.operators.transport import FrameMove, app

host = tm.host.getInterface()


def clip_key_frames(clip, offset):
    keys = tm.fn.Clip(clip)
    frames = set()
    for target in keys.getTargets():
        channels = keys.getTarget(target).getChannels()
        for channel in channels:
            curves = channels[channel].getCurves()
            for index in curves:
                frames.update(int(offset + key.time) for key in curves[index])
    return frames


def key_frames(scene):
    """Relative frames of the keys of the active track's clips, else the clip ends of the scene."""
    track = scene["activeTrack"]
    if not is_live(track):
        track = tm.scene.getDefault(tm.types.kSimulationTrack)
    lowest = app().minFrame
    clips = tm.scene.findMembers(track, tm.kAnyClip)
    if clips:
        frames = set()
        for clip in clips:
            frames |= clip_key_frames(clip, clip["start"] - lowest)
        return frames
    frames = set()
    for clip in tm.scene.findMembers(scene, tm.kAnyClip):
        frames.update((int(clip["start"] - lowest), int(clip["end"] - lowest)))
    return frames


class NextKey(FrameMove):
    name = "nextKey"
    label = "Next Key"
    icon = "StepForward"

    def candidates(self, current):
        return sorted(frame for frame in key_frames(tm.scene.getCurrent()) if frame > current)

    def move(self):
        current = host.getRelativeFrame()
        found = self.candidates(current)
        if not found:
            return False
        host.setRelativeFrame(found[0])
        self.report("%d -> %d" % (current, found[0]))


class PreviousKey(NextKey):
    name = "previousKey"
    label = "Previous Key"
    icon = "StepBackward"

    def candidates(self, current):
        return sorted((frame for frame in key_frames(tm.scene.getCurrent()) if frame < current), reverse=True)


register, unregister = registrar(NextKey, PreviousKey)
