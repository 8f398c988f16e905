"""The pinch instrument: one marker dragged by a linear drive."""

import tumbrac as tm
from tumbrac import fn

import tracy
from tumbra import icons
from tumbra.instruments import base

# Note to its joint.
g_note_to_joint = {}


class PinchInstrument(base.Instrument):
    """Pinch, drag a single Marker"""

    name = "pinch"
    icon = icons.Point

    @tracy.zone("PinchInstrument.create")
    def create(self, name):
        entity = super().create(name)
        base.add_pressure(entity)
        return entity

    @tracy.zone("PinchInstrument.noteSetup")
    def noteSetup(self, event):
        note = event.note
        joint = fn.Physics(event.scene).createJoint(
            note["child"], note["childFrame"], note["parent"], note["parentFrame"])
        stiffness = event.instrument["pressure"] * note["pressure"] * 1e4
        joint.setDrive(fn.Drive(stiffness, stiffness / 100), fn.kXYZ)
        g_note_to_joint[note] = joint
        return tm.kSuccess

    @tracy.zone("PinchInstrument.reset")
    def reset(self, event):
        return tm.kSuccess

    @tracy.zone("PinchInstrument.noteOn")
    @base.with_joints("g_note_to_joint")
    def noteOn(self, event, joint):
        joint.setEnabled(True)
        base.store_rest(event, joint.getChild())
        self.valueChange(event)
        return super().noteOn(event)

    @tracy.zone("PinchInstrument.noteOff")
    @base.with_joints("g_note_to_joint")
    def noteOff(self, event, joint):
        joint.setEnabled(False)
        return super().noteOff(event)

    @tracy.zone("PinchInstrument.valueChange")
    @base.with_joints("g_note_to_joint")
    def valueChange(self, event, joint):
        joint.setDrivePosition(base.target_position(event))
        return tm.kSuccess


def register():
    base.register(PinchInstrument)


def unregister():
    base.unregister(PinchInstrument)
