"""Showing the outlines of the layout's nodes over the interface."""

from tumbra import _
from tumbra.operator import Operator
from tumbra.operators import registrar


class ToggleLayoutVisualisation(Operator):
    name = "toggleLayoutVisualisation"
    label = "Toggle Layout Visualisation"
    is_internal = True

    def execute(self, context):
        _["visibility"]["layout"] = not _["visibility"]["layout"]
        return self.Finished


register, unregister = registrar(ToggleLayoutVisualisation)
