"""A copy of the active camera, looked through in its place."""

import tumbrac as tm

from tumbra import layout
from tumbra.operator import Operator
from tumbra.operators import registrar
from tumbra.operators.active_camera import active_camera
from tumbra.types import kStatus

host = tm.host.getInterface()


class CameraDuplicate(Operator):
    name = "cameraDuplicate"
    label = "Camera Duplicate"
    icon = "Camera"

    def execute(self, context):
        camera = active_camera(context)
        if camera is None:
            return self.Cancelled
        duplicate = host.duplicate(camera)
        for owner in tm.scene.findMemberOf(camera):
            host.assign(duplicate, owner)
        host.disconnect(camera, "startState", context.viewport, "cameraState")
        host.connect(duplicate, "startState", context.viewport, "cameraState")
        layout.add_viewport_message("Created duplicated Camera", str(duplicate), 5.0, kStatus)
        return self.Finished


register, unregister = registrar(CameraDuplicate)
