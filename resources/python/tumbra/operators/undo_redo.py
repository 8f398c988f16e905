"""Undo and redo of the current scene's operators."""

import tumbrac as tm

from tumbra import undo
from tumbra.operator import Operator
from tumbra.operators import registrar


class Undo(Operator):
    name = "undo"
    label = "Undo"
    is_internal = True
    verb = "undone"

    def step(self, queue):
        return queue.undo()

    def execute(self, context):
        for entry in self.step(undo.get_queue(tm.scene.getCurrent())):
            self.report("'%s' was %s" % (entry, self.verb))
        return self.Finished


class Redo(Undo):
    name = "redo"
    label = "Redo"
    verb = "redone"

    def step(self, queue):
        return queue.redo()


register, unregister = registrar(Undo, Redo)
