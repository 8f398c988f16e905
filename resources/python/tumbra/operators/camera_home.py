"""Putting the active camera back at its home."""

from tumbra import commands, layout
from tumbra.operator import Operator
from tumbra.operators import registrar
from tumbra.operators.active_camera import active_camera


class CameraHome(Operator):
    name = "cameraHome"
    label = "Camera Home"
    icon = "Camera"
    panel = "|Viewport"

    def execute(self, context):
        camera = active_camera(context)
        if camera is None:
            return self.Cancelled
        commands.camera_home(camera)
        layout.add_viewport_message("Returned camera to home position", str(camera))
        return self.Finished


register, unregister = registrar(CameraHome)
