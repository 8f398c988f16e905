"""Setting the frame to a time, undoably."""

import tumbrac as tm

from tumbra.operator import Operator, ScalarOption
from tumbra.operators import registrar

host = tm.host.getInterface()


class SetCurrentTime(Operator):
    name = "setCurrentTime"
    label = "Set Current Time"
    icon = "CursorFilled"
    is_undoable = True
    options = [ScalarOption("time", required=True)]

    def execute(self, context):
        self.before = host.getAbsoluteFrame()
        self.after = int(round(self.parse_options()["time"]))
        self.redo()
        return self.Finished

    def undo(self):
        host.setAbsoluteFrame(self.before)

    def redo(self):
        host.setAbsoluteFrame(self.after)


register, unregister = registrar(SetCurrentTime)
