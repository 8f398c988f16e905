"""Growing or shrinking the shapes of the selected markers."""

import tumbrac as tm

from tumbra.operator import Operator, ScalarOption
from tumbra.operators import registrar
from tumbra.operators.entities import selected_markers
from tumbra.operators.shape_mode.shape_values import ShapeEdit, read

SMALLEST = 0.01


class ScaleShape(ShapeEdit, Operator):
    name = "scaleShape"
    label = "Scale Shape"
    icon = "Scale2"
    is_undoable = True
    options = [ScalarOption("delta")]

    def execute(self, context):
        delta = self.parse_options()["delta"]
        self.undoable = self.kwargs.get("undoable", True)
        self.before = read(selected_markers(), ("shapeRadius", "shapeExtents"))
        self.after = {}
        for name, shape in self.before.items():
            extents = shape["shapeExtents"]
            self.after[name] = {
                "shapeRadius": max(SMALLEST, shape["shapeRadius"] + delta),
                "shapeExtents": tm.types.Vector(*(max(SMALLEST, value + delta) for value in (extents.x, extents.y, extents.z))),
            }
        self.redo()
        return self.Finished


register, unregister = registrar(ScaleShape)
