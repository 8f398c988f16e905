#include "simulation/bullet/body_force_mode.h"

#include "simulation/bullet/body.h"

namespace Tumbra::Physics {

namespace {

/// The value as a force or torque: times the mass (or the world inertia)
/// for the mass-free modes.
btVector3 scaled(const btRigidBody& rigid, const btVector3& value, bool angular) {
    if (!angular) return rigid.getInvMass() > 0.0 ? value / rigid.getInvMass() : btVector3(0, 0, 0);
    const btMatrix3x3& inverse = rigid.getInvInertiaTensorWorld();
    return inverse.determinant() != 0.0 ? inverse.inverse() * value : btVector3(0, 0, 0);
}

}  // namespace

ForceMode toPxForceMode(TmForceMode mode) {
    switch (mode) {
    case TmForceMode::kForce:
        return ForceMode::kForce;
    case TmForceMode::kImpulse:
        return ForceMode::kImpulse;
    case TmForceMode::kVelocityChange:
        return ForceMode::kVelocityChange;
    default:
        return ForceMode::kAcceleration;
    }
}

void addForce(Body& body, const btVector3& value, ForceMode mode, bool angular) {
    btRigidBody& rigid = body.rigid();
    const bool atOnce = mode == ForceMode::kImpulse || mode == ForceMode::kVelocityChange;
    const bool massFree = mode == ForceMode::kVelocityChange || mode == ForceMode::kAcceleration;
    const btVector3 amount = massFree ? scaled(rigid, value, angular) : value;
    rigid.activate(true);
    if (atOnce)
        angular ? rigid.applyTorqueImpulse(amount) : rigid.applyCentralImpulse(amount);
    else
        angular ? rigid.applyTorque(amount) : rigid.applyCentralForce(amount);
}

}  // namespace Tumbra::Physics
