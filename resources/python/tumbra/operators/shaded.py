"""Drawing the viewports as wireframes or shaded."""

import tumbrac as tm

from tumbra import layout
from tumbra.operator import ERROR, EntityOption, Operator
from tumbra.operators import registrar
from tumbra.operators.entities import is_a
from tumbra.types import kStatus


class Wireframe(Operator):
    name = "wireframe"
    label = "Wireframe"
    icon = "Mesh"
    affects = ["viewportBody"]
    shaded = False
    options = [EntityOption("viewport")]

    def execute(self, context):
        viewport = self.parse_options()["viewport"]
        viewports = [viewport] if is_a(viewport, tm.kViewport) else tm.scene.findMembers(
            tm.scene.getCurrent(), tm.kViewport)
        if not viewports:
            self.report("No viewport found", ERROR)
            return self.Cancelled
        for each in viewports:
            each["drawShaded"] = self.shaded
        layout.add_viewport_message("Changed rendering mode", self.label, 5.0, kStatus)
        return self.Finished


class Shaded(Wireframe):
    name = "shaded"
    label = "Shaded"
    icon = "Shaded"
    shaded = True
    options = [EntityOption("viewport")]


register, unregister = registrar(Wireframe, Shaded)
