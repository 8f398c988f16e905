"""The tense instrument: every joint of a branch driven back to its animated
local orientation."""

import tumbrac as tm
from tumbrac import fn

from tumbra import icons
from tumbra.instruments import base

# Note to its joints, one per entity of the branch that has a parent.
g_note_to_joints = {}


class TenseInstrument(base.Instrument):
    """Tense, return local orientation to its animated position"""

    name = "tense"
    icon = icons.Bend

    def noteSetup(self, event):
        physics = fn.Physics(event.scene)
        joints = []
        for entity in tm.scene.findBranch(event.note["child"], True):
            parent = tm.scene.getParent(entity)
            if parent:
                joints.append(physics.createJoint(entity, parent=parent))
        g_note_to_joints[event.note] = joints
        return tm.kSuccess

    @base.with_joints("g_note_to_joints")
    def noteOn(self, event, joints):
        pose = animated_pose(event)
        for joint in joints:
            joint.setEnabled(True)
            parent = pose(joint.getParent().getEntity())
            child = pose(joint.getChild().getEntity())
            joint.setDrivePosition(parent.inverted() * child)
        return super().noteOn(event)

    @base.with_joints("g_note_to_joints")
    def valueChange(self, event, joints):
        stiffness = 100 * base.channel_length(event)
        for joint in joints:
            joint.setDrive(fn.Drive(stiffness, stiffness / 100), fn.kSLERP)
        return tm.kSuccess

    @base.with_joints("g_note_to_joints")
    def noteOff(self, event, joints):
        base.set_enabled(joints, False)
        return super().noteOff(event)


def animated_pose(event):
    """The pose of an entity the tensed joints return to: its input matrix in the event's
    clip when the instrument uses the rest pose, else its animation."""
    if base.has_true(event.instrument, "useRest"):
        clip = fn.Clip(event.clip)
        return lambda entity: clip.evaluateMatrix(entity, "inputMatrix", event.time)
    return lambda entity: tm.scene.animationMatrix(entity, event.scene)


def register():
    base.register(TenseInstrument)


def unregister():
    base.unregister(TenseInstrument)
