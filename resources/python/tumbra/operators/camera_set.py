"""Looking through a camera in a viewport."""

import tumbrac as tm

from tumbra import commands, layout
from tumbra.operator import EntityOption, Operator
from tumbra.operators import registrar
from tumbra.operators.entities import is_a, is_live, scene_of
from tumbra.types import kStatus


class SetCamera(Operator):
    name = "setCamera"
    label = "setCamera"
    icon = "Camera"
    options = [EntityOption("camera", required=True), EntityOption("viewport")]

    def execute(self, context):
        opts = self.parse_options()
        camera, viewport = opts["camera"], opts["viewport"]
        if not is_live(viewport):
            viewport = scene_of(context)["activeViewport"]
        if not is_live(viewport):
            return self.Cancelled
        if not is_a(viewport, tm.kViewport):
            self.report("%s was not a viewport" % viewport)
            return self.Cancelled
        if not is_a(camera, tm.kCamera):
            self.report("%s was not a camera" % camera)
            return self.Cancelled
        commands.set_camera(camera, viewport)
        layout.add_viewport_message("Set camera", str(camera), 5.0, kStatus)
        return self.Finished


register, unregister = registrar(SetCamera)
