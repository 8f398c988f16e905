"""The simple tense instrument: a torque from outside, toward the animated
orientation, in place of a joint's drive."""

import math

import tumbrac as tm
from tumbrac import fn

from tumbra import icons
from tumbra.instruments import base

KP = 10.0
KD = 1.0


class SimpleTenseInstrument(base.Instrument):
    """Apply torque externally, as opposed to via a joint"""

    name = "simpleTense"
    icon = icons.Tense

    def valueChange(self, event):
        child = event.note["child"]
        link = fn.Physics(event.scene).getLink(child)
        error = rotation_error(link.getPose().inverted() * child["inputMatrix"])
        inertia = link.getMassSpaceInertiaTensor()
        spin = link.getAngularVelocity()
        torque = tm.types.Vector(*(e * KP * i - w * KD * i
                                   for e, w, i in zip(error, spin, inertia)))
        link.addTorque(torque, tm.types.kImpulse)
        return tm.kSuccess


def rotation_error(matrix):
    """Axis times angle of the matrix's rotation, the shorter way round."""
    q = matrix.rotation()
    sine = q.vector.length()
    if sine == 0.0:
        # No rotation: its axis is undefined and the error nothing.
        return tm.types.Vector(0, 0, 0)
    angle = 2.0 * math.atan2(sine, q.scalar)
    if angle > math.pi:
        angle -= 2.0 * math.pi
    return q.vector * (angle / sine)


def register():
    base.register(SimpleTenseInstrument)


def unregister():
    base.unregister(SimpleTenseInstrument)
