"""Switching the interaction mode."""

import tumbrac as tm

from tumbra import layout
from tumbra.operator import GenericOption, Operator
from tumbra.operators import registrar


def mode_name(mode):
    """"kShapeMode" gives "Shape Mode"."""
    word = mode.name[1:]
    return (word[: -len("Mode")] if word.endswith("Mode") else word) + " Mode"


def apply_mode(mode):
    """Sets the mode, selects again so symmetry follows it, and tells every panel once."""
    tm.setMode(mode)
    tm.scene.setSelection(tm.scene.getSelection())
    told = set()
    for panel in layout.ls():
        if id(panel) not in told:
            told.add(id(panel))
            panel.on_mode_changed()


class SetMode(Operator):
    name = "setMode"
    label = "Set Mode"
    is_undoable = True
    options = [GenericOption("mode")]

    def target_mode(self):
        return self.parse_options()["mode"]

    def execute(self, context):
        self.modes = (tm.getMode(), self.target_mode())
        self.redo()
        self.report("Mode changed to %s" % mode_name(self.modes[1]))
        return self.Finished

    def undo(self):
        apply_mode(self.modes[0])

    def redo(self):
        apply_mode(self.modes[1])


def fixed_mode(op_name, mode):
    """A `setMode` of one mode, for a hotkey."""
    return type(op_name[0].upper() + op_name[1:], (SetMode,), {
        "name": op_name, "options": [], "target_mode": lambda self: mode})


FIXED = [
    fixed_mode("setShapeMode", tm.kShapeMode),
    fixed_mode("setLimitMode", tm.kLimitMode),
    fixed_mode("setLiveMode", tm.kLiveMode),
    fixed_mode("setPerformanceMode", tm.kPerformanceMode),
    fixed_mode("setSceneScaleMode", tm.kSceneScaleMode),
    fixed_mode("setPlaybackMode", tm.kPlaybackMode),
]

register, unregister = registrar(SetMode, *FIXED)
