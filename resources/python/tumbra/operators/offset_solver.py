"""Moving the solver along X."""

import tumbrac as tm

from tumbra.operator import EnumOption, Operator, ScalarOption
from tumbra.operators import registrar
from tumbra.operators.entities import scene_of


class OffsetSolver(Operator):
    name = "offsetSolver"
    label = "Offset Solver"
    icon = "Scene"
    is_undoable = True
    options = [ScalarOption("offset", 0.0), EnumOption("axis", 0, items=("X", "Y", "Z"))]

    def execute(self, context):
        scene = scene_of(context)
        self.scene = str(scene)
        self.before = scene["inputMatrix"]
        # Whatever the axis, the X translation.
        translation = tm.math.toTranslation(self.before)
        translation.x = self.parse_options()["offset"]
        self.after = tm.math.setTranslation(tm.types.Matrix(self.before), translation)
        self.redo()
        return self.Finished

    def undo(self):
        tm.scene.findByName(self.scene)["inputMatrix"] = self.before

    def redo(self):
        tm.scene.findByName(self.scene)["inputMatrix"] = self.after


register, unregister = registrar(OffsetSolver)
