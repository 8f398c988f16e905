#include "simulation/bullet/joints/joint_rows.h"

#include <algorithm>
#include <cassert>

#include <BulletDynamics/Dynamics/btRigidBody.h>

// The solver iterates a joint row as
//     lambda <- lambda + rhs - cfm lambda - D J dv,   D = 1 / (J M^-1 J^T),
// b being the rate written into m_constraintError, rhs = D (b - J v0) and v0
// the velocity the step starts from; a row alone settles at
// lambda (1 + cfm) = D (b - J v0) and gets there only for cfm below 1.
//
// A soft row (the implicit spring-damper P = -h k (C + h Cdot') -
// h c (Cdot' - u), u the damper's target rate) wants Cdot' = b - gamma P with
// b = (-k C + c u) / (h k + c) and gamma = (1/h) / (h k + c): the ODE
// convention, ERP = h k / (h k + c) and CFM = 1 / (h k + c). It is written
// with cfm = gamma / S, S = J M^-1 J^T: always under JointSolver, which
// scales the row so that it converges, and otherwise while cfm stays at or
// below kLargestRowCompliance. Beyond that (h^2 k + h c < 2 / S: a spring and
// damper too weak to move the bodies far within a step, where explicit
// integration is stable) the row applies the spring's impulse -h k C and the
// damper's, capped so that it never reverses the row's rate, as a fixed
// impulse; every steady state stays exact, at rate 0 and P = -h k C.
//
// Mass scales s (per body, linear and angular part) ask for the response of
// bodies with inverse masses s M^-1. A row written as kappa J with
// kappa = f s, f = (sum s m) / (sum s^2 m) over the parts' inverse masses m,
// and with sum (1 - kappa) J v0 moved into its rate, gives that response
// exactly for a row alone; rows sharing bodies approach it.
namespace Tumbra::Joints {

namespace {

constexpr btScalar kLargestRowCompliance = 0.5;
// A row whose bodies cannot move under it is written empty.
constexpr btScalar kSmallestInverseMass = 1e-12;

// The four parts (linear A, angular A, linear B, angular B) of a row's
// inverse effective mass.
std::array<btScalar, 4> inverseMassParts(const RowJacobian& j, const btRigidBody& a,
                                         const btRigidBody& b) {
    return {a.getInvMass() * j.linearA.length2(),
            j.angularA.dot(a.getInvInertiaTensorWorld() * j.angularA),
            b.getInvMass() * j.linearB.length2(),
            j.angularB.dot(b.getInvInertiaTensorWorld() * j.angularB)};
}

void storeVector(btScalar* target, const btVector3& v) {
    target[0] = v.x();
    target[1] = v.y();
    target[2] = v.z();
}

struct RowOutput {
    btScalar rhs = 0;
    btScalar cfm = 0;
    btScalar lower = -SIMD_INFINITY;
    btScalar upper = SIMD_INFINITY;
};

void store(btTypedConstraint::btConstraintInfo2& info, int row, const RowJacobian& j,
           const RowOutput& out) {
    const int s = row * info.rowskip;
    storeVector(info.m_J1linearAxis + s, j.linearA);
    storeVector(info.m_J1angularAxis + s, j.angularA);
    storeVector(info.m_J2linearAxis + s, j.linearB);
    storeVector(info.m_J2angularAxis + s, j.angularB);
    info.m_constraintError[s] = out.rhs;
    info.cfm[s] = out.cfm;
    info.m_lowerLimit[s] = out.lower;
    info.m_upperLimit[s] = out.upper;
}

RowOutput hardRow(const PlannedRow& row, btScalar fps, const HardRowParameters& hard) {
    RowOutput out;
    out.cfm = hard.cfm;
    const btScalar correct = -hard.erp * fps * row.error;
    // A limit not yet reached lets the gap close within the step, no further.
    const btScalar approach = -fps * row.error;
    switch (row.kind) {
    case RowKind::kLowerLimit:
        out.rhs = row.error < 0 ? correct : approach;
        out.lower = 0;
        break;
    case RowKind::kUpperLimit:
        out.rhs = row.error > 0 ? correct : approach;
        out.upper = 0;
        break;
    default:
        out.rhs = correct;
        break;
    }
    return out;
}

// The impulse bounds of a soft row, for the impulse the bodies receive.
RowOutput softBounds(const PlannedRow& row, btScalar h) {
    RowOutput out;
    if (row.kind == RowKind::kLowerLimit) out.lower = 0;
    if (row.kind == RowKind::kUpperLimit) out.upper = 0;
    if (row.kind == RowKind::kDrive) {
        out.lower = -row.forceLimit * h;
        out.upper = row.forceLimit * h;
    }
    return out;
}

// inverseMass: the row's (scaled) inverse effective mass S; factor: f;
// rate: J v of the unscaled row at the start of the step.
RowOutput softRow(const PlannedRow& row, btScalar fps, btScalar inverseMass, btScalar factor,
                  btScalar rate, bool scaledSoftRows) {
    const btScalar h = 1 / fps;
    btScalar k = row.stiffness, c = row.damping;
    if (row.acceleration) {
        k /= inverseMass;
        c /= inverseMass;
    }
    RowOutput out = softBounds(row, h);
    out.lower /= factor;
    out.upper /= factor;
    const btScalar cfm = fps / (h * k + c) / inverseMass;
    if (scaledSoftRows || cfm <= kLargestRowCompliance) {
        out.rhs = (-k * row.error + c * row.targetRate) / (h * k + c);
        out.cfm = cfm;
        return out;
    }
    const btScalar spring = -h * k * row.error;
    const btScalar damper = -std::min(h * c, 1 / inverseMass) * (rate - row.targetRate);
    out.lower = out.upper =
        std::clamp(spring + damper, out.lower * factor, out.upper * factor) / factor;
    return out;
}

}  // namespace

BodyMotion predictedMotion(const btRigidBody& body, btScalar timeStep) {
    BodyMotion m{body.getLinearVelocity(), body.getAngularVelocity()};
    // The solver adds external impulses to bodies that have a mass only.
    if (body.getInvMass() == 0) return m;
    m.linear += body.getTotalForce() * (body.getInvMass() * timeStep);
    m.angular += body.getInvInertiaTensorWorld() * body.getTotalTorque() * timeStep;
    return m;
}

BodyMotion motionBeforeSolve(const btRigidBody& body, btScalar timeStep) {
    BodyMotion m = predictedMotion(body, timeStep);
    if (body.getInvMass() == 0) return m;
    const int flags = body.getFlags();
    if (flags & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD)
        m.angular += body.computeGyroscopicImpulseImplicit_World(timeStep);
    if (flags & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY)
        m.angular += body.computeGyroscopicImpulseImplicit_Body(timeStep);
    return m;
}

JointPose jointPose(const btRigidBody& a, const btRigidBody& b, const TmJointSettings& settings) {
    JointPose pose;
    pose.frameA = a.getCenterOfMassTransform() * settings.frameA;
    pose.frameB = b.getCenterOfMassTransform() * settings.frameB;
    pose.centreA = a.getCenterOfMassPosition();
    pose.centreB = b.getCenterOfMassPosition();
    const btMatrix3x3& basisA = pose.frameA.getBasis();
    btQuaternion relative;
    basisA.transposeTimes(pose.frameB.getBasis()).getRotation(relative);
    pose.relative = relative;
    pose.separation = (pose.frameB.getOrigin() - pose.frameA.getOrigin()) * basisA;
    return pose;
}

btScalar RowJacobian::rate(const BodyMotion& a, const BodyMotion& b) const {
    return linearA.dot(a.linear) + angularA.dot(a.angular) + linearB.dot(b.linear) +
           angularB.dot(b.angular);
}

RowJacobian pointRow(const btVector3& axis, const btVector3& leverA, const btVector3& leverB) {
    return {-axis, -leverA.cross(axis), axis, leverB.cross(axis)};
}

RowJacobian linearAxisRow(const JointPose& pose, int axis) {
    const btVector3& point = pose.frameB.getOrigin();
    return pointRow(pose.frameA.getBasis().getColumn(axis), point - pose.centreA,
                    point - pose.centreB);
}

RowJacobian angularRow(const JointPose& pose, const btVector3& axisInA) {
    const btVector3 axis = pose.frameA.getBasis() * axisInA;
    return {btVector3(0, 0, 0), -axis, btVector3(0, 0, 0), axis};
}

void RowPlan::begin(const btRigidBody& a, const btRigidBody& b, btScalar timeStep) {
    mSize = 0;
    mBodyA = &a;
    mBodyB = &b;
    mTimeStep = timeStep;
    mHaveMotion = false;
}

PlannedRow& RowPlan::add(const RowJacobian& jacobian, btScalar error, RowKind kind) {
    assert(mSize < kCapacity);
    PlannedRow& row = mRows[mSize++];
    row = PlannedRow{};
    row.jacobian = jacobian;
    row.error = error;
    row.kind = kind;
    return row;
}

void RowPlan::locked(const RowJacobian& jacobian, btScalar error) {
    add(jacobian, error, RowKind::kLocked);
}

void RowPlan::limit(const RowJacobian& jacobian, btScalar error, RowKind side,
                    const TmJointSpring* spring, btScalar margin) {
    const bool lower = side == RowKind::kLowerLimit;
    if (spring) {
        if (lower ? error >= 0 : error <= 0) return;
        PlannedRow& row = add(jacobian, error, side);
        row.stiffness = spring->stiffness;
        row.damping = spring->damping;
        return;
    }
    if (!mHaveMotion) {
        mMotionA = predictedMotion(*mBodyA, mTimeStep);
        mMotionB = predictedMotion(*mBodyB, mTimeStep);
        mHaveMotion = true;
    }
    // The gap left after two steps, positive inside the limit.
    const btScalar rate = jacobian.rate(mMotionA, mMotionB);
    const btScalar lookAhead = 2 * mTimeStep;
    const btScalar gap = lower ? error + lookAhead * std::min(rate, btScalar(0))
                               : -error - lookAhead * std::max(rate, btScalar(0));
    if (gap < margin) add(jacobian, error, side);
}

void RowPlan::drive(const RowJacobian& jacobian, btScalar error, btScalar targetRate,
                    const TmJointDrive& drive) {
    PlannedRow& row = add(jacobian, error, RowKind::kDrive);
    row.targetRate = targetRate;
    row.stiffness = drive.stiffness;
    row.damping = drive.damping;
    row.forceLimit = drive.forceLimit;
    row.acceleration = drive.acceleration;
}

void writeRows(const RowPlan& plan, btTypedConstraint::btConstraintInfo2& info,
               const btRigidBody& a, const btRigidBody& b, const TmJointMassScales& scales,
               const HardRowParameters& hard, bool scaledSoftRows) {
    const btScalar h = 1 / info.fps;
    const bool scaled = !scales.isIdentity();
    const std::array<btScalar, 4> s = {scales.inverseMassA, scales.inverseInertiaA,
                                       scales.inverseMassB, scales.inverseInertiaB};
    const BodyMotion nowA{a.getLinearVelocity(), a.getAngularVelocity()};
    const BodyMotion nowB{b.getLinearVelocity(), b.getAngularVelocity()};
    BodyMotion startA, startB;
    bool haveStart = false;
    for (int i = 0; i < plan.size(); ++i) {
        const PlannedRow& row = plan[i];
        RowJacobian j = row.jacobian;
        btScalar inverseMass = 0, factor = 1, frozenRate = 0;
        if (scaled || row.isSoft()) {
            const std::array<btScalar, 4> m = inverseMassParts(j, a, b);
            btScalar squares = 0;
            for (int p = 0; p < 4; ++p) {
                inverseMass += s[p] * m[p];
                squares += s[p] * s[p] * m[p];
            }
            if (inverseMass <= kSmallestInverseMass) {
                store(info, i, RowJacobian{}, RowOutput{0, 0, 0, 0});
                continue;
            }
            if (scaled) {
                if (!haveStart) {
                    startA = motionBeforeSolve(a, h);
                    startB = motionBeforeSolve(b, h);
                    haveStart = true;
                }
                factor = inverseMass / squares;
                const btScalar startRate = j.rate(startA, startB);
                j.linearA *= factor * s[0];
                j.angularA *= factor * s[1];
                j.linearB *= factor * s[2];
                j.angularB *= factor * s[3];
                frozenRate = startRate - j.rate(startA, startB);
            }
        }
        RowOutput out = row.isSoft() ? softRow(row, info.fps, inverseMass, factor,
                                               row.jacobian.rate(nowA, nowB), scaledSoftRows)
                                     : hardRow(row, info.fps, hard);
        if (out.lower != out.upper) out.rhs -= frozenRate;
        store(info, i, j, out);
    }
}

}  // namespace Tumbra::Joints
