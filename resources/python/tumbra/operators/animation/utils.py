"""Keeping a clip's end in step with its keyframes, and the keys of its targets."""

import tumbrac as tm

from tumbra.operators.entities import is_live

# The property every keyframe operator animates.
KEY = "inputMatrix"


def live_targets(clip):
    return [target for target in tm.fn.Clip(clip).getTargets() if is_live(target)]


def key_range(clip):
    """Times of the first and last key of the first curve of the first channel
    of the clip's first live target; (start, start) without keys."""
    start = clip["start"]
    for target in live_targets(clip):
        channels = tm.fn.Clip(clip).getTarget(target).getChannels()
        for channel in channels:
            curves = channels[channel].getCurves()
            keys = list(curves[next(iter(curves))]) if len(curves) else []
            if keys:
                return keys[0].time, keys[-1].time
            break
        break
    return start, start


class ClipRangeUpdater:
    def __init__(self, clip):
        self.start = clip["start"]
        self.range = key_range(clip)
        self.updated = self.range

    def update(self, clip):
        self.updated = key_range(clip)
        last = self.updated[1]
        if last != self.range[1] or last <= self.start:
            clip["end"] = int(last + self.start)
        clip["start"] = clip["start"]

    def restore(self, clip):
        if self.updated != self.range:
            clip["end"] = int(self.range[1] + self.start)
        clip["start"] = clip["start"]


def tangents(clip, target, time):
    """The (in, out) tangents of the target's key at a time."""
    keys = tm.fn.Clip(clip)
    pair = keys.getInterpolation(target, KEY, keys.indexAtTime(target, KEY, time))
    return pair.tanIn, pair.tanOut


def cache_keys(clip, times):
    """(target name, time, matrix, tangents) of every live target's key at each time."""
    keys = tm.fn.Clip(clip)
    cached = []
    for target in live_targets(clip):
        for time in times:
            if keys.hasKeyframe(target, KEY, time):
                cached.append((str(target), time, keys.evaluateMatrix(target, KEY, time), tangents(clip, target, time)))
    return cached


def set_cached(clip, cached, shift=0):
    keys = tm.fn.Clip(clip)
    for name, time, matrix, (tan_in, tan_out) in cached:
        target = tm.scene.findByName(name)
        if is_live(target):
            keys.setKeyframe(target, KEY, time + shift, matrix, tan_in, tan_out)


def remove_cached(clip, cached, shift=0):
    keys = tm.fn.Clip(clip)
    for name, time, _matrix, _tangents in cached:
        target = tm.scene.findByName(name)
        if is_live(target):
            keys.removeAllKeyframes(target, KEY, time + shift)
