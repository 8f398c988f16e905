"""Keying the markers of a clip at the current frame."""

import tumbrac as tm

from tumbra import archetypes
from tumbra.operator import EntityOption, GenericOption
from tumbra.operators import registrar
from tumbra.operators.animation.keyframe_operator import KeyframeOperator, disable_solver_option
from tumbra.operators.animation.utils import ClipRangeUpdater, cache_keys, remove_cached, set_cached
from tumbra.operators.entities import by_name, is_a, is_live, scene_of

host = tm.host.getInterface()


def chosen(option, active, archetype):
    """The option when it is of the archetype, else the active entity when it is; else None."""
    for entity in (option, active):
        if is_a(entity, archetype):
            return entity
    return None


class SetKeyframe(KeyframeOperator):
    name = "setKeyframe"
    label = "Set Keyframe"
    icon = "Keyframe"
    is_measured = True
    options = [EntityOption("track"), EntityOption("clip"), GenericOption("targets"), disable_solver_option()]

    def execute(self, context):
        opts = self.parse_options()
        scene = scene_of(context)
        track = chosen(opts["track"], scene["activeTrack"], tm.kAnimationTrack)
        clip = chosen(opts["clip"], scene["activeClip"], tm.kAnimationClip)
        self.make_track, self.make_clip = track is None, clip is None
        self.track_name = str(track) if track else None
        self.clip_name = str(clip) if clip else None
        self.frame = host.getAbsoluteFrame()
        targets = opts["targets"]
        if targets is None:
            targets = tm.scene.findMembers(clip if clip else scene, tm.kMarker)
        self.overwritten = cache_keys(clip, [self.frame - clip["start"]]) if clip else []
        self.matrices = [(str(target), tm.scene.outputMatrix(target, scene)) for target in targets if is_live(target)]
        self.turn_solver_off(opts)
        self.redo()
        self.report("Set keyframe %s:%s @ %d" % (self.track_name, self.clip_name, self.frame))
        return self.Finished

    def redo(self):
        scene = scene_of(self.context)
        if self.make_track:
            track = archetypes.create_animation_track("animTrack1")
            scene["activeTrack"] = track
            self.track_name = str(track)
        if self.make_clip:
            clip = archetypes.create_animation_clip("animClip1", by_name(self.track_name))
            scene["activeClip"] = clip
            self.clip_name = str(clip)
        clip = self.clip()
        self.time = self.frame - clip["start"]
        self.updater = ClipRangeUpdater(clip)
        keys = tm.fn.Clip(clip)
        for name, matrix in self.matrices:
            target = by_name(name)
            if target is not None:
                keys.setKeyframe(target, self.key, self.time, matrix)
        self.updater.update(clip)

    def undo(self):
        scene = scene_of(self.context)
        clip = self.clip()
        if self.make_clip:
            scene["activeClip"] = tm.registry.null
            tm.scene.destroy(clip)
        else:
            self.updater.restore(clip)
            remove_cached(clip, [(name, self.time, None, None) for name, _matrix in self.matrices])
            set_cached(clip, self.overwritten)
        if self.make_track:
            scene["activeTrack"] = tm.registry.null
            tm.scene.destroy(by_name(self.track_name))


register, unregister = registrar(SetKeyframe)
