"""The drop instrument: a downward change of velocity, as gravity gives."""

import tumbrac as tm
from tumbrac import fn

from tumbra import icons
from tumbra.instruments import base


class DropInstrument(base.Instrument):
    """Drop, apply a downward force to Marker(s), similar to gravity"""

    name = "drop"
    icon = icons.Drop

    def valueChange(self, event):
        force = tm.types.Vector(0, -base.channel_length(event), 0)
        child = event.note["child"]
        targets = [child]
        if base.has_true(event.instrument, "includeChildren"):
            targets += tm.scene.findBranch(child, False)
        physics = fn.Physics(event.scene)
        for target in targets:
            physics.getLink(target).addForce(force, tm.types.kVelocityChange)
        return tm.kSuccess


def register():
    base.register(DropInstrument)


def unregister():
    base.unregister(DropInstrument)
