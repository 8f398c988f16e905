"""Making a clip or a track the active one of the current scene."""

import tumbrac as tm

from tumbra.operator import GenericOption, Operator
from tumbra.operators import registrar


class SetActiveClip(Operator):
    name = "setActiveClip"
    label = "Set Active Clip"
    is_undoable = True
    affects = ["clipView"]
    prop = "activeClip"
    options = [GenericOption("clip", required=True)]

    def execute(self, context):
        self.after = self.parse_options()[self.options[0]["name"]]
        self.before = tm.scene.getCurrent()[self.prop]
        self.redo()
        return self.Finished

    def undo(self):
        tm.scene.getCurrent()[self.prop] = self.before

    def redo(self):
        tm.scene.getCurrent()[self.prop] = self.after


class SetActiveTrack(SetActiveClip):
    name = "setActiveTrack"
    label = "Set Active Track"
    prop = "activeTrack"
    options = [GenericOption("track", required=True)]


register, unregister = registrar(SetActiveClip, SetActiveTrack)
