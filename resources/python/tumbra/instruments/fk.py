"""The forward kinematics instrument: one marker dragged, the branch below it
holding its local pose."""

import tumbrac as tm
from tumbrac import fn

from tumbra import icons
from tumbra.instruments import base

# Note to its joints: the dragging one first, then one per entity of the branch.
g_note_to_joints = {}


class FkInstrument(base.Instrument):
    """FK, manipulate Markers with forward kinematics"""

    name = "fk"
    label = "FK"
    icon = icons.Translate

    def create(self, name):
        entity = super().create(name)
        base.add_pressure(entity)
        return entity

    def noteSetup(self, event):
        note = event.note
        child = note["child"]
        physics = fn.Physics(event.scene)
        drag = physics.createJoint(child, note["childFrame"], note["parent"], note["parentFrame"])
        drag.setDrive(fn.Drive(1e4, 1e2), fn.kXYZ)
        joints = [drag]
        previous = child
        for entity in tm.scene.findBranch(child, False):
            joints.append(physics.createJoint(entity, parent=previous))
            previous = entity
        g_note_to_joints[note] = joints
        return tm.kSuccess

    @base.with_joints("g_note_to_joints")
    def noteOn(self, event, joints):
        base.set_enabled(joints, True)
        base.store_rest(event, joints[0].getChild())
        for joint in joints[1:]:
            # Holds the pose it has now, relative to its parent (the world's identity
            # for a joint without one).
            local = joint.getParent().getPose().inverted() * joint.getChild().getPose()
            joint.setDrivePosition(local)
            joint.setDrive(fn.Drive(1e5, 1e1), fn.kSLERP)
        self.valueChange(event)
        return super().noteOn(event)

    @base.with_joints("g_note_to_joints")
    def valueChange(self, event, joints):
        joints[0].setDrivePosition(base.target_position(event))
        return tm.kSuccess

    @base.with_joints("g_note_to_joints")
    def noteOff(self, event, joints):
        base.set_enabled(joints, False)
        return super().noteOff(event)


def register():
    base.register(FkInstrument)


def unregister():
    base.unregister(FkInstrument)
