"""Stepping one frame forwards or backwards."""

import tumbrac as tm

from tumbra.operators import registrar
from tumbra.operators.transport import FrameMove

host = tm.host.getInterface()


class StepForward(FrameMove):
    name = "stepForward"
    label = "Step Forward"
    step = 1

    def move(self):
        host.setAbsoluteFrame(host.getAbsoluteFrame() + self.step)


class StepBackward(StepForward):
    name = "stepBackward"
    label = "Step Backward"
    step = -1


register, unregister = registrar(StepForward, StepBackward)
