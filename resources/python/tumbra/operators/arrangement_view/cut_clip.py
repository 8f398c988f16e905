"""Cutting a clip in two at a frame."""

import tumbrac as tm

from tumbra.operator import GenericOption, IntegerOption, Operator
from tumbra.operators import registrar
from tumbra.operators.entities import by_name

host = tm.host.getInterface()


class CutClip(Operator):
    name = "cutClip"
    label = "Cut Clip"
    panel = "arrangementGrid"
    icon = "Pencil"
    is_undoable = True
    options = [GenericOption("clipEntity"), IntegerOption("frame")]

    def execute(self, context):
        opts = self.parse_options()
        clip, self.frame = opts["clipEntity"], opts["frame"]
        self.clip = str(clip)
        self.end = clip["end"]
        duplicate = tm.scene.duplicate(clip)
        for owner in tm.scene.findMemberOf(clip):
            self.report("Assigning %s -> %s" % (duplicate, owner))
            host.assign(duplicate, owner)
        self.duplicate = str(duplicate)
        clip["end"] = self.frame
        duplicate["start"] = self.frame
        return self.Finished

    def undo(self):
        host.setInteger(by_name(self.clip), "end", self.end, True)
        self.report("Deleting %s" % self.duplicate)
        tm.scene.remove(tm.scene.findByName(self.duplicate))

    def redo(self):
        host.setInteger(by_name(self.clip), "end", self.frame, True)
        tm.scene.unremove(tm.scene.findByName(self.duplicate))


register, unregister = registrar(CutClip)
