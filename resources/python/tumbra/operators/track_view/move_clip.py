"""Moving the first selected clip in time. Its refresh after a write is not
implemented, so it never finishes; nothing executes it."""

import tumbrac as tm

from tumbra.operator import IntegerOption, Operator
from tumbra.operators import registrar

host = tm.host.getInterface()


class MoveClip(Operator):
    name = "moveClip"
    label = "Move Clip"
    panel = "trackView"
    is_undoable = True
    options = [IntegerOption("delta", required=True)]

    def refresh(self):
        raise NotImplementedError("Refreshing a moved clip")

    def execute(self, context):
        clips = tm.scene.getSelection(tm.kAnyClip)
        if not clips:
            return self.Cancelled
        clip = clips[0]
        before = clip["start"]
        after = before + self.parse_options()["delta"]
        host.setInteger(clip, "start", after, True)
        self.refresh()
        self.report("Moved %s from %d -> %d" % (clip, before, after))
        return self.Finished


register, unregister = registrar(MoveClip)
