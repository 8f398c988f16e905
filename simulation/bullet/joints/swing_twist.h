#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

// Angular coordinates of a joint: the rotation q of frame B in frame A split
// as q = swing · twist, the twist a turn about X and the swing the shortest
// turn taking A's X axis to B's. The swing is kept as its rotation vector
// (0, swingY, swingZ): swingZ tilts X towards +Y, swingY towards -Z.
//
// The rate functions give the axis w, in frame A's coordinates, with
// d(coordinate)/dt = w · omega for the angular velocity omega of B relative to
// A in frame A's coordinates; they are exact, not small-angle forms.
namespace Tumbra::Joints {

struct SwingTwist {
    btScalar twist = 0;              ///< rad, in (-pi, pi]
    btScalar swingY = 0;             ///< rad, the swing's turn about Y
    btScalar swingZ = 0;             ///< rad, the swing's turn about Z
    btVector3 axisB{1, 0, 0};        ///< B's X axis in A's coordinates, unit
    btScalar swingPerSine = 1;       ///< swing angle / sin(swing angle)
    btScalar swingPerSineSlope = 0;  ///< d(swingPerSine)/d(cos swing angle)
};

/// The coordinates of the unit rotation `relative` (B in A). Near a swing of
/// pi the split is singular; the values stay finite.
SwingTwist swingTwist(const btQuaternion& relative);

/// d twist/dt = twistRateAxis · omega: (X + axisB) / (1 + X · axisB).
btVector3 twistRateAxis(const SwingTwist& angles);

/// d(gy swingY + gz swingZ)/dt = swingRateAxis · omega.
btVector3 swingRateAxis(const SwingTwist& angles, btScalar gy, btScalar gz);

/// The rotation vector (unit axis times angle, angle in [0, pi]) of a unit
/// quaternion, taking the shorter of q and -q.
btVector3 rotationVector(const btQuaternion& q);

/// The angle wrapped into (-pi, pi].
btScalar wrapAngle(btScalar angle);

}  // namespace Tumbra::Joints
