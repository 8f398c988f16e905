"""Setting the frame: to a number, by a delta, to the start and to the end."""

import tumbrac as tm

from tumbra.operator import IntegerOption, Operator
from tumbra.operators import registrar
from tumbra.operators.transport import FrameMove

host = tm.host.getInterface()


class SetCurrentFrame(Operator):
    name = "setCurrentFrame"
    label = "Set Current Frame"
    options = [IntegerOption("frame", required=True)]

    def execute(self, context):
        host.setAbsoluteFrame(self.parse_options()["frame"])
        return self.Finished


class Seek(FrameMove):
    name = "seek"
    label = "Seek"
    options = [IntegerOption("delta", 1)]

    def move(self):
        host.setAbsoluteFrame(host.getAbsoluteFrame() + self.parse_options()["delta"])


class Rewind(FrameMove):
    name = "rewind"
    label = "Rewind"
    frame = 0

    def move(self):
        host.setRelativeFrame(self.frame)


class GotoEnd(Rewind):
    name = "gotoEnd"
    label = "Go To End"
    # The host reads -1 as the end of the range.
    frame = -1


register, unregister = registrar(SetCurrentFrame, Seek, Rewind, GotoEnd)
