"""Editing an angular limit by dragging; applies nothing yet."""

from tumbra.operator import EntityOption, EnumOption, Operator, ScalarOption
from tumbra.operators import registrar


class AngularLimitEdit2(Operator):
    name = "angularLimitEdit2"
    label = "Angular Limit Edit 2"
    icon = "Limit"
    drag_threshold = 0
    is_global = True
    options = [
        EntityOption("marker", required=True),
        EnumOption("axis", 0, items=("x", "y", "z")),
        EnumOption("edge", 0, items=("minimum", "maximum")),
        ScalarOption("delta", 0.0),
    ]

    def execute(self, context):
        print("Applying change!")
        return self.Finished


register, unregister = registrar(AngularLimitEdit2)
