"""The attach instrument: a marker held to the world where it is."""

import tumbrac as tm
from tumbrac import fn

import tracy
from tumbra import icons
from tumbra.instruments import base

# Note to its joint: {"ref": the joint, "frame": its frame on the child, "child"}.
g_note_to_joint = {}


class AttachInstrument(base.Instrument):
    """Attach, constrain two Markers"""

    name = "attach"
    icon = icons.Point
    is_instantaneous = True

    def noteSetup(self, event):
        child = event.note["child"]
        physics = fn.Physics(event.scene)
        frame = tm.types.Matrix.fromTranslation(physics.getLink(child).getCenterOfMass())
        joint = physics.createJoint(child, frame)
        joint.setDrive(fn.Drive(1e5, 1e2), fn.kXYZ)
        g_note_to_joint[event.note] = {"ref": joint, "frame": frame, "child": child}
        return tm.kSuccess

    @tracy.zone("AttachInstrument.noteOn")
    @base.with_joints("g_note_to_joint")
    def noteOn(self, event, record):
        joint = record["ref"]
        joint.setEnabled(True)
        joint.setDrivePosition(joint.getChild().getPose() * record["frame"])
        return tm.kSuccess

    @tracy.zone("AttachInstrument.noteOff")
    @base.with_joints("g_note_to_joint")
    def noteOff(self, event, record):
        record["ref"].setEnabled(False)
        return tm.kSuccess


def register():
    base.register(AttachInstrument)


def unregister():
    base.unregister(AttachInstrument)
