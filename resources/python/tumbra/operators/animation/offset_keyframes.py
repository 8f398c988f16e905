"""Moving the keys of a clip at some times by an offset."""

from tumbra.operator import EntityOption, GenericOption
from tumbra.operators import registrar
from tumbra.operators.animation.keyframe_operator import KeyframeOperator, clip_view, disable_solver_option
from tumbra.operators.animation.utils import ClipRangeUpdater, cache_keys, remove_cached, set_cached
from tumbra.operators.entities import is_live


def request_clip_view_update():
    panel = clip_view()
    if panel is not None:
        panel.request_update()


class OffsetKeyframes(KeyframeOperator):
    name = "offsetKeyframes"
    label = "Offset Keyframes"
    affects = []
    options = [
        EntityOption("clip", required=True),
        GenericOption("times", required=True),
        GenericOption("offset", required=True),
        disable_solver_option(),
    ]

    def execute(self, context):
        opts = self.parse_options()
        clip, times, self.offset = opts["clip"], opts["times"], opts["offset"]
        if not is_live(clip):
            return self.Cancelled
        self.clip_name = str(clip)
        self.cached = cache_keys(clip, times)
        # The keys the moved ones land on.
        self.overwritten = cache_keys(clip, [time + self.offset for time in times])
        self.turn_solver_off(opts)
        self.updater = ClipRangeUpdater(clip)
        self.redo()
        self.report("Offset Keyframes clip=%s times=%s offset=%s" % (clip, times, self.offset))
        return self.Finished

    def redo(self):
        clip = self.clip()
        remove_cached(clip, self.cached)
        set_cached(clip, self.cached, self.offset)
        self.updater.update(clip)
        request_clip_view_update()

    def undo(self):
        clip = self.clip()
        self.updater.restore(clip)
        remove_cached(clip, self.cached, self.offset)
        set_cached(clip, self.cached)
        set_cached(clip, self.overwritten)
        request_clip_view_update()


register, unregister = registrar(OffsetKeyframes)
