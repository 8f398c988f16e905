"""Copying the simulated state into the frame after the end, in Live Mode."""

import tumbrac as tm

from tumbra.operator import Operator
from tumbra.operators import registrar
from tumbra.operators.entities import scene_of

host = tm.host.getInterface()


class Copy(Operator):
    name = "copy"
    label = "Copy"
    mode = tm.kLiveMode
    is_measured = True
    is_undoable = True

    def execute(self, context):
        scene = scene_of(context)
        self.scene = str(scene)
        self.before = tm.scene.getCurrentIndex(scene)
        self.after = self.before + 1
        tm.scene.setCurrentIndex(tm.scene.getSimulationFrame(scene), scene)
        # The snapped state lands at the index after the end.
        tm.physics.snapToAnimation(scene)
        self.redo()
        return self.Finished

    def write(self, index):
        host.setInteger(tm.scene.findByName(self.scene), "currentIndex", index)

    def undo(self):
        self.write(self.before)

    def redo(self):
        self.write(self.after)


register, unregister = registrar(Copy)
