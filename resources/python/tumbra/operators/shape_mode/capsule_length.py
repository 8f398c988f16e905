"""Lengthening a capsule at one end, keeping the other end in place."""

import tumbrac as tm

from tumbra.operator import Operator, ScalarOption
from tumbra.operators import registrar
from tumbra.operators.entities import selected_markers
from tumbra.operators.shape_mode.shape_values import ShapeEdit, read


class CapsuleLength(ShapeEdit, Operator):
    name = "capsuleLength"
    label = "Capsule Length"
    icon = "Capsule"
    is_undoable = True
    options = [ScalarOption("startDelta"), ScalarOption("endDelta")]

    def execute(self, context):
        markers = selected_markers()
        if not markers:
            self.report("No markers selected")
            return self.Cancelled
        opts = self.parse_options()
        if opts["startDelta"]:
            delta, shift = opts["startDelta"], -opts["startDelta"] / 2
        elif opts["endDelta"]:
            delta, shift = opts["endDelta"], opts["endDelta"] / 2
        else:
            self.report("No startDelta or endDelta provided")
            return self.Cancelled
        self.before = read(markers, ("shapeLength", "shapeOffset"))
        self.after = {}
        for marker in markers:
            rotation = tm.math.toMatrix(marker["shapeRotation"])
            moved = tm.math.transformPoint(rotation, tm.types.Vector(shift, 0, 0))
            self.after[str(marker)] = {
                "shapeLength": marker["shapeLength"] + delta,
                "shapeOffset": marker["shapeOffset"] + moved,
            }
        self.redo()
        return self.Finished


register, unregister = registrar(CapsuleLength)
