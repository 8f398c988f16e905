"""Setting the frame the solver simulates up to."""

import tumbrac as tm

from tumbra.operator import IntegerOption, Operator
from tumbra.operators import registrar
from tumbra.operators.entities import scene_of


class SetSimulationTarget(Operator):
    name = "setSimulationTarget"
    label = "Set Simulation Target"
    icon = "CursorFilled"
    is_undoable = True
    options = [IntegerOption("index", required=True)]

    def execute(self, context):
        self.before = tm.fn.Scene(scene_of(context)).getSimulationFrameTarget()
        self.after = int(round(self.parse_options()["index"]))
        self.redo()
        return self.Finished

    def redo(self):
        scene = scene_of(self.context)
        frames = tm.fn.Scene(scene)
        simulated = frames.getSimulationFrame()
        if frames.getCurrentIndex() != simulated:
            # Scrubbed: frames after the current index count as not simulated.
            frames.setSimulationFrame(frames.getCurrentIndex())
        elif self.after < simulated:
            frames.setSimulationFrame(self.after)
            tm.physics.restore(scene, self.after)
        frames.setSimulationFrameTarget(self.after)

    def undo(self):
        tm.fn.Scene(scene_of(self.context)).setSimulationFrameTarget(self.before)


register, unregister = registrar(SetSimulationTarget)
