#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <LinearMath/btTransform.h>

#include "simulation/bullet/joints/joint_settings.h"

// The rows of a joint: planned from the bodies' poses when the solver asks
// how many there are (getInfo1), written into the solver's rows right after
// (getInfo2), in the same step, before any body moves.
namespace Tumbra::Joints {

/// A body's velocity as the solver starts a step: its velocity plus this
/// step's external impulses (forces, gravity, the implicit gyroscopic term).
struct BodyMotion {
    btVector3 linear{0, 0, 0};   ///< length/s, world
    btVector3 angular{0, 0, 0};  ///< rad/s, world
};

/// The motion the solver starts from for a step of `timeStep` seconds.
BodyMotion motionBeforeSolve(const btRigidBody& body, btScalar timeStep);
/// The same without the gyroscopic term, for look-aheads.
BodyMotion predictedMotion(const btRigidBody& body, btScalar timeStep);

/// The world-space pose of a joint in one step.
struct JointPose {
    btTransform frameA;     ///< joint frame A, world
    btTransform frameB;     ///< joint frame B, world
    btVector3 centreA;      ///< body A's centre of mass, world
    btVector3 centreB;      ///< body B's centre of mass, world
    btQuaternion relative;  ///< frame B's rotation in frame A
    btVector3 separation;   ///< frame B's origin less frame A's, in frame A's axes
};

JointPose jointPose(const btRigidBody& a, const btRigidBody& b, const TmJointSettings& settings);

/// A row's Jacobian: the row's rate is the sum of each vector dotted with
/// the matching velocity (linear and angular, of A and of B, world).
struct RowJacobian {
    btVector3 linearA{0, 0, 0};
    btVector3 angularA{0, 0, 0};
    btVector3 linearB{0, 0, 0};
    btVector3 angularB{0, 0, 0};

    btScalar rate(const BodyMotion& a, const BodyMotion& b) const;
};

/// The rate of (pointB - pointA) · axis for points carried by the bodies,
/// with levers from each centre of mass to the point it carries; the axis
/// (world, unit) taken as fixed.
RowJacobian pointRow(const btVector3& axis, const btVector3& leverA, const btVector3& leverB);
/// The rate of frame B's origin along frame A's axis `axis` (0..2), the axis
/// turning with A: both levers reach frame B's origin.
RowJacobian linearAxisRow(const JointPose& pose, int axis);
/// The rate w · omega for the relative angular velocity omega of B in A,
/// with `axisInA` in frame A's coordinates.
RowJacobian angularRow(const JointPose& pose, const btVector3& axisInA);

enum class RowKind : std::uint8_t {
    kLocked,      ///< holds the error at 0
    kLowerLimit,  ///< holds the error at or above 0
    kUpperLimit,  ///< holds the error at or below 0
    kDrive,       ///< springs the error towards 0
};

struct PlannedRow {
    RowJacobian jacobian;
    btScalar error = 0;       ///< length or rad
    btScalar targetRate = 0;  ///< the rate a drive's damping aims at
    btScalar stiffness = 0;   ///< soft rows; 0 and 0 make a hard row
    btScalar damping = 0;
    btScalar forceLimit = std::numeric_limits<btScalar>::infinity();
    bool acceleration = false;
    RowKind kind = RowKind::kLocked;

    bool isSoft() const { return stiffness > 0 || damping > 0; }
};

/// The rows of one step.
class RowPlan {
public:
    /// The most a D6 joint plans: per linear axis two limits and a drive, and
    /// two twist limits, four pyramid limits and three drive rows.
    static constexpr int kCapacity = 18;

    /// Starts a step of about `timeStep` seconds: hard limits that the
    /// bodies' motions would reach within two steps become active.
    void begin(const btRigidBody& a, const btRigidBody& b, btScalar timeStep);

    void locked(const RowJacobian& jacobian, btScalar error);
    /// A limit whose error is the signed gap to it (inside when >= 0 for a
    /// lower limit, <= 0 for an upper one); soft when `spring` is given.
    /// A hard limit is planned when the gap closes to `margin` within the
    /// look-ahead, a soft one once passed.
    void limit(const RowJacobian& jacobian, btScalar error, RowKind side,
               const TmJointSpring* spring, btScalar margin);
    void drive(const RowJacobian& jacobian, btScalar error, btScalar targetRate,
               const TmJointDrive& drive);

    int size() const { return mSize; }
    const PlannedRow& operator[](int i) const { return mRows[i]; }

private:
    PlannedRow& add(const RowJacobian& jacobian, btScalar error, RowKind kind);

    std::array<PlannedRow, kCapacity> mRows;
    int mSize = 0;
    const btRigidBody* mBodyA = nullptr;
    const btRigidBody* mBodyB = nullptr;
    btScalar mTimeStep = 0;
    // The bodies' motions, found at the first hard limit of the step.
    bool mHaveMotion = false;
    BodyMotion mMotionA;
    BodyMotion mMotionB;
};

/// What a joint's hard rows use.
struct HardRowParameters {
    btScalar erp = 0.2;  ///< the share of a position error corrected per step
    btScalar cfm = 0;    ///< the solver's constraint force mixing of hard rows
};

/// Writes the planned rows into the solver's rows. Soft rows follow the ODE
/// convention for the step h: ERP = h k / (h k + c), CFM = 1 / (h k + c), as
/// soft as asked when `scaledSoftRows` (the solver is a JointSolver), else as
/// far as Bullet's solver converges; mass scales act on every row.
void writeRows(const RowPlan& plan, btTypedConstraint::btConstraintInfo2& info,
               const btRigidBody& a, const btRigidBody& b, const TmJointMassScales& scales,
               const HardRowParameters& hard, bool scaledSoftRows);

}  // namespace Tumbra::Joints
