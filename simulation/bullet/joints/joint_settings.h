#pragma once

#include <cstdint>
#include <limits>

#include <LinearMath/btScalar.h>
#include <LinearMath/btTransform.h>

// Settings shared by every joint kind. A joint copies its settings in at
// creation and hands them back through settings(); lengths are in the world's
// length unit (centimetres in a solver's world), masses in its mass unit,
// angles in radians, times in seconds.

/// How a D6 joint lets one degree of freedom move.
enum class TmJointMotion : std::uint8_t {
    kLocked,   ///< held at zero
    kLimited,  ///< held inside the axis's limit
    kFree,     ///< unconstrained
};

/// The spring of a soft limit. A limit is soft when either value is above 0
/// and hard otherwise; a soft limit only pushes once the limit is passed.
struct TmJointSpring {
    btScalar stiffness = 0;  ///< force per length or torque per radian, >= 0
    btScalar damping = 0;    ///< force per speed or torque per angular speed, >= 0

    bool isSoft() const { return stiffness > 0 || damping > 0; }
};

/// A drive: a spring and damper towards the drive target and its velocity.
/// A drive acts when its stiffness or damping is above 0.
struct TmJointDrive {
    /// Force per length or torque per radian, >= 0; in acceleration mode an
    /// acceleration per length or radian (1/s^2), scaled by the row's
    /// effective mass or inertia.
    btScalar stiffness = 0;
    /// Force per speed or torque per angular speed, >= 0; in acceleration
    /// mode 1/s, scaled like the stiffness.
    btScalar damping = 0;
    /// The largest force or torque one drive row applies, > 0; each substep's
    /// impulse stays within +-forceLimit x substep.
    btScalar forceLimit = std::numeric_limits<btScalar>::infinity();
    /// Gains per unit of effective mass, so that bodies of any mass follow the
    /// drive alike.
    bool acceleration = false;

    bool isActive() const { return stiffness > 0 || damping > 0; }
};

/// Factors on each body's inverse mass and inverse inertia in the joint's
/// rows, each >= 0 and finite: 1 leaves a body as it is, 0.001 makes it act
/// a thousand times heavier in this joint, 0 immovable by it.
struct TmJointMassScales {
    btScalar inverseMassA = 1;
    btScalar inverseInertiaA = 1;
    btScalar inverseMassB = 1;
    btScalar inverseInertiaB = 1;

    bool isIdentity() const {
        return inverseMassA == 1 && inverseInertiaA == 1 && inverseMassB == 1 &&
               inverseInertiaB == 1;
    }
};

/// What every joint kind has.
struct TmJointSettings {
    /// The joint frame in body A's centre-of-mass frame; in world space when
    /// body A is the world.
    btTransform frameA = btTransform::getIdentity();
    /// The joint frame in body B's centre-of-mass frame.
    btTransform frameB = btTransform::getIdentity();
    /// The force (> 0) at which the joint breaks; infinity never breaks.
    btScalar breakForce = std::numeric_limits<btScalar>::infinity();
    /// The torque (> 0) about the joint's anchor at which it breaks.
    btScalar breakTorque = std::numeric_limits<btScalar>::infinity();
    /// Whether the two bodies of the joint collide with each other.
    bool collisionEnabled = false;
    /// A disabled joint applies nothing until enabled again.
    bool disabled = false;
    /// Solver iterations of this joint's rows, 1..255; 0 uses the world's.
    int solverIterations = 0;
    TmJointMassScales massScales;
};
