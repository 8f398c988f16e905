"""Opening and closing the docks."""

from tumbra import options
from tumbra.operator import Operator
from tumbra.operators import registrar


class ToggleLeftDock(Operator):
    name = "toggleLeftDock"
    label = "Toggle Left Dock"
    is_internal = True
    option = "showLeftDock"

    def execute(self, context):
        options.write(self.option, not options.read(self.option))
        return self.Finished


class ToggleRightDock(ToggleLeftDock):
    name = "toggleRightDock"
    label = "Toggle Right Dock"
    option = "showRightDock"


class ToggleBottomDock(ToggleLeftDock):
    name = "toggleBottomDock"
    label = "Toggle Bottom Dock"
    option = "showBottomDock"


register, unregister = registrar(ToggleLeftDock, ToggleRightDock, ToggleBottomDock)
