"""Removing the keys of a clip at some times."""

from tumbra.operator import EntityOption, GenericOption
from tumbra.operators import registrar
from tumbra.operators.animation.keyframe_operator import KeyframeOperator, disable_solver_option
from tumbra.operators.animation.utils import ClipRangeUpdater, cache_keys, remove_cached, set_cached
from tumbra.operators.entities import is_live


class DeleteKeyframes(KeyframeOperator):
    name = "deleteKeyframes"
    label = "Delete Keyframes"
    icon = "Close"
    options = [EntityOption("clip"), GenericOption("times"), disable_solver_option()]

    def execute(self, context):
        opts = self.parse_options()
        found = self.from_clip_view(opts["clip"], opts["times"], "get_selected_times")
        if found is None or not is_live(found[0]):
            return self.Cancelled
        clip, self.times = found
        self.clip_name = str(clip)
        self.cached = cache_keys(clip, self.times)
        self.turn_solver_off(opts)
        self.updater = ClipRangeUpdater(clip)
        self.remove(clip)
        self.report("Delete Keyframes %s %s" % (clip, self.times))
        return self.Finished

    def remove(self, clip):
        remove_cached(clip, self.cached)
        self.updater.update(clip)

    def undo(self):
        clip = self.clip()
        self.updater.restore(clip)
        set_cached(clip, self.cached)

    def redo(self):
        self.remove(self.clip())


register, unregister = registrar(DeleteKeyframes)
