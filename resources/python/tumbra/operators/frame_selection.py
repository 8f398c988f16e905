"""Centring the active camera on the lead of the selection."""

import tumbrac as tm

from tumbra.operator import Operator
from tumbra.operators import registrar
from tumbra.operators.active_camera import active_camera
from tumbra.operators.entities import is_a, scene_of


class FrameSelection(Operator):
    name = "frameSelection"
    label = "Frame Selection"

    def execute(self, context):
        camera = active_camera(context)
        lead = tm.registry.ctx("Selection").lead
        if camera is None or not is_a(lead, tm.kMarker):
            return self.Cancelled
        scene = scene_of(context)
        centre = tm.scene.toRenderScale(tm.physics.getCenterOfMass(lead), scene)
        camera["position"] = tm.math.transformPoint(tm.scene.finalMatrix(lead), centre)
        return self.Finished


register, unregister = registrar(FrameSelection)
