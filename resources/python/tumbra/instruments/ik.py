"""The inverse kinematics instrument: forward kinematics with the dragged
marker held in orientation and the character above it frozen."""

import tumbrac as tm
from tumbrac import fn

from tumbra import icons
from tumbra.instruments import base, fk


class IkInstrument(fk.FkInstrument):
    """IK, manipulate Markers with inverse kinematics"""

    name = "ik"
    label = "IK"
    icon = icons.Translate3

    def __init__(self):
        super().__init__()
        # The parenthood of the latest note's grandparent; one list per instrument.
        self._parenthood = []

    def noteSetup(self, event):
        status = super().noteSetup(event)
        child = event.note["child"]
        hold = fn.Physics(event.scene).createJoint(child)
        hold.setDrive(fn.Drive(1e5, 1e2), fn.kSLERP)
        hold.setDrivePosition(hold.getChild().getPose())
        fk.g_note_to_joints[event.note].append(hold)
        grandparent = tm.scene.getParent(child)
        if grandparent:
            grandparent = tm.scene.getParent(grandparent)
        self._parenthood = tm.scene.findParenthood(grandparent) if grandparent else []
        return status

    def noteOn(self, event):
        base.freeze(event.scene, self._parenthood)
        return super().noteOn(event)

    def noteOff(self, event):
        base.freeze(event.scene, self._parenthood, False)
        return super().noteOff(event)


def register():
    base.register(IkInstrument)


def unregister():
    base.unregister(IkInstrument)
