"""The restore instrument: every body of a branch driven back to its animation."""

import tumbrac as tm
from tumbrac import fn

from tumbra import icons
from tumbra.instruments import base

# Note to its joints.
g_note_to_joints = {}


class RestoreInstrument(base.Instrument):
    """Restore, return simulation to its animated position"""

    name = "restore"
    icon = icons.ArrowBackward

    def noteSetup(self, event):
        physics = fn.Physics(event.scene)
        branch = tm.scene.findBranch(event.note["child"], True)
        g_note_to_joints[event.note] = [physics.createJoint(entity) for entity in branch]
        return tm.kSuccess

    @base.with_joints("g_note_to_joints")
    def noteOn(self, event, joints):
        for joint in joints:
            joint.setEnabled(True)
            child = joint.getChild().getEntity()
            joint.setDrivePosition(tm.scene.animationMatrix(child, event.scene))
        return tm.kSuccess

    @base.with_joints("g_note_to_joints")
    def valueChange(self, event, joints):
        stiffness = 100 * base.channel_length(event)
        for joint in joints:
            joint.setDrive(fn.Drive(stiffness, stiffness / 100))
        return tm.kSuccess

    @base.with_joints("g_note_to_joints")
    def noteOff(self, event, joints):
        base.set_enabled(joints, False)
        return tm.kSuccess


def register():
    base.register(RestoreInstrument)


def unregister():
    base.unregister(RestoreInstrument)
