"""Turning symmetric editing on and off."""

import tumbrac as tm

from tumbra.operator import Operator
from tumbra.operators import registrar


class ToggleSymmetry(Operator):
    name = "toggleSymmetry"
    label = "Toggle Symmetry"
    is_undoable = True

    def execute(self, context):
        self.before = tm.registry.ctx("Symmetry").enabled
        self.redo()
        return self.Finished

    def undo(self):
        tm.registry.ctx("Symmetry").enabled = self.before

    def redo(self):
        tm.registry.ctx("Symmetry").enabled = not self.before


register, unregister = registrar(ToggleSymmetry)
