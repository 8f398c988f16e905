#include "simulation/bullet/body.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "simulation/bullet/conversions.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/physics_scene.h"
#include "simulation/bullet/shapes/material.h"
#include "simulation/bullet/shapes/shape_list.h"
#include "simulation/handles/counted.h"

namespace Tumbra::Physics {

namespace {

std::int32_t& countOf(bool isStatic) {
    LiveCounts& counts = countsForUpdate();
    return isStatic ? counts.staticBodies : counts.dynamicBodies;
}

/// The mass frame in the body's own frame: origin at the centre of mass,
/// axes the principal axes.
btTransform massFrame(const TmMassProperties& mass) {
    return btTransform(toBt(mass.rotation), toBt(mass.centerOfMass));
}

btRigidBody::btRigidBodyConstructionInfo
constructionOf(btCollisionShape& shape, const TmMassProperties& mass, const btTransform& pose) {
    btRigidBody::btRigidBodyConstructionInfo info(mass.mass, nullptr, &shape, toBt(mass.inertia));
    info.m_startWorldTransform = pose * massFrame(mass);
    return info;
}

bool isIdentity(const btTransform& t) {
    constexpr double kTolerance = 1e-12;
    const btMatrix3x3& basis = t.getBasis();
    for (int i = 0; i < 3; ++i)
        if ((basis[i] - btMatrix3x3::getIdentity()[i]).length2() > kTolerance) return false;
    return t.getOrigin().length2() <= kTolerance;
}

/// The body's collision shape: a single shape whose pose is the mass frame
/// itself, else the compound given the shapes, their local poses re-based
/// onto the mass frame.
btCollisionShape& collisionShape(btCompoundShape& compound, const ShapeList& shapes,
                                 const btTransform& massFrame) {
    const btTransform toMassFrame = massFrame.inverse();
    if (shapes.size() == 1 && isIdentity(toMassFrame * shapes.localPose(0))) return shapes.shape(0);
    for (std::size_t i = 0; i != shapes.size(); ++i)
        compound.addChildShape(toMassFrame * shapes.localPose(i), &shapes.shape(i));
    return compound;
}

}  // namespace

Body::Body(ecs::entity entity, std::shared_ptr<const ShapeList> shapes,
           const TmMassProperties& mass, const btTransform& pose)
    : entity_(entity), static_(mass.mass <= 0.0f), shapes_(std::move(shapes)),
      centerOfMass_(massFrame(mass)), compound_(false, static_cast<int>(shapes_->size())),
      rigid_(constructionOf(collisionShape(compound_, *shapes_, centerOfMass_), mass, pose)) {
    rigid_.setUserIndex(static_cast<int>(ecs::to_integral(entity)));
    rigid_.setUserPointer(this);
    const Material& surface = material();
    rigid_.setFriction(surface.dynamicFriction);
    rigid_.setRestitution(surface.restitution);
    ++countOf(isStatic());
}

Body::~Body() {
    // The joints leave first: removing a joint reads both its bodies.
    while (firstJoint_) firstJoint_->forget(*this);
    if (scene_) scene_->remove(*this);
    --countOf(isStatic());
}

double Body::mass() const {
    const double inverse = rigid_.getInvMass();
    return inverse > 0.0 ? 1.0 / inverse : 0.0;
}

btVector3 Body::massSpaceInertia() const {
    const btVector3& inverse = rigid_.getInvInertiaDiagLocal();
    btVector3 moments;
    for (int axis = 0; axis < 3; ++axis)
        moments[axis] = inverse[axis] > 0.0 ? 1.0 / inverse[axis] : 0.0;
    return moments;
}

btTransform Body::pose() const {
    return rigid_.getCenterOfMassTransform() * centerOfMass_.inverse();
}

void Body::setPose(const btTransform& pose) {
    rigid_.setCenterOfMassTransform(pose * centerOfMass_);
    rigid_.activate(true);
}

void Body::setKinematicTarget(const btTransform& pose) {
    // Bullet derives a kinematic body's velocity from its last transform to
    // this one as the step begins.
    rigid_.setWorldTransform(pose * centerOfMass_);
    rigid_.activate(true);
}

btVector3 Body::relativePosition(const btVector3& local) const {
    return rigid_.getCenterOfMassTransform().getBasis() * (centerOfMass_.inverse() * local);
}

void Body::setKinematic(bool kinematic) {
    if (static_ || kinematic == isKinematic()) return;
    Scene* scene = scene_;
    if (scene) scene->world().removeRigidBody(&rigid_);
    if (kinematic) {
        kinematicMass_ = mass();
        kinematicInertia_ = massSpaceInertia();
        rigid_.setMassProps(0.0, btVector3(0.0, 0.0, 0.0));
        rigid_.setCollisionFlags(rigid_.getCollisionFlags() |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid_.setLinearVelocity(btVector3(0.0, 0.0, 0.0));
        rigid_.setAngularVelocity(btVector3(0.0, 0.0, 0.0));
        rigid_.setActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid_.setCollisionFlags(rigid_.getCollisionFlags() &
                                 ~btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid_.setMassProps(kinematicMass_, kinematicInertia_);
        rigid_.forceActivationState(ACTIVE_TAG);
    }
    rigid_.updateInertiaTensor();
    if (!scene) return;
    scene->world().addRigidBody(&rigid_);
    scene->history().broadphaseChanged();
}

void Body::setDamping(double linear, double angular) {
    linearDamping_ = std::max(linear, 0.0);
    angularDamping_ = std::max(angular, 0.0);
}

void Body::damp(double dt) {
    // The step adds the forces' a dt to the velocities afterwards: damping
    // the forces too gives v <- (v + a dt) / (1 + dt c).
    const double linear = 1.0 / (1.0 + dt * linearDamping_);
    const double angular = 1.0 / (1.0 + dt * angularDamping_);
    const btVector3 force = rigid_.getTotalForce() * linear;
    const btVector3 torque = rigid_.getTotalTorque() * angular;
    rigid_.clearForces();
    rigid_.applyCentralForce(force);
    rigid_.applyTorque(torque);
    rigid_.setLinearVelocity(rigid_.getLinearVelocity() * linear);
    rigid_.setAngularVelocity(rigid_.getAngularVelocity() * angular);
}

void Body::setSleepThreshold(double threshold) {
    const double speed = std::sqrt(2.0 * std::max(threshold, 0.0));
    rigid_.setSleepingThresholds(speed, speed);
}

void Body::setWakeCounter(double seconds) {
    if (seconds >= std::numeric_limits<float>::max()) {
        rigid_.forceActivationState(DISABLE_DEACTIVATION);
        return;
    }
    if (rigid_.getActivationState() == DISABLE_DEACTIVATION)
        rigid_.forceActivationState(ACTIVE_TAG);
    // Bullet puts a body to sleep once it was below its thresholds for
    // gDeactivationTime.
    rigid_.setDeactivationTime(gDeactivationTime - std::max(seconds, 0.0));
}

double Body::wakeCounter() const {
    if (rigid_.getActivationState() == DISABLE_DEACTIVATION)
        return std::numeric_limits<float>::max();
    return std::max(gDeactivationTime - rigid_.getDeactivationTime(), 0.0);
}

void Body::putToSleep() {
    rigid_.setLinearVelocity(btVector3(0.0, 0.0, 0.0));
    rigid_.setAngularVelocity(btVector3(0.0, 0.0, 0.0));
    rigid_.forceActivationState(ISLAND_SLEEPING);
}

void Body::wakeUp() {
    rigid_.activate(true);
    // activate() leaves a body that never sleeps so; any other gets Bullet's
    // whole gDeactivationTime, of which only the reset value is kept.
    if (rigid_.getActivationState() != DISABLE_DEACTIVATION) leaveWakeCounterReset();
}

void Body::restartWakeCounterIfMoved() {
    // Bullet sets the time to 0 only for a body it found moving; a slow one
    // gains the step's time.
    if (!static_ && rigid_.getActivationState() == ACTIVE_TAG &&
        rigid_.getDeactivationTime() == 0.0)
        leaveWakeCounterReset();
}

void Body::leaveWakeCounterReset() {
    rigid_.setDeactivationTime(gDeactivationTime - kWakeCounterReset);
}

bool Body::asksForContinuousCollision() const {
    for (std::size_t i = 0; i != shapes_->size(); ++i)
        if (shapes_->record(i).simulationFilter.word3 & kContinuousCollisionBit) return true;
    return false;
}

void Body::setContinuousCollision(bool on) {
    // The sphere must fit inside the body, or the sweep would stop it short
    // of a contact: the thinnest half extent of any of its shapes.
    double radius = 0.0;
    if (on && !shapes_->empty()) {
        radius = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i != shapes_->size(); ++i) {
            btVector3 low, high;
            shapes_->shape(i).getAabb(btTransform::getIdentity(), low, high);
            const btVector3 half = (high - low) * 0.5;
            radius = std::min(radius, half[half.minAxis()]);
        }
    }
    rigid_.setCcdSweptSphereRadius(radius);
    rigid_.setCcdMotionThreshold(radius);
}

void Body::setContactSpring(double stiffness, double damping, bool acceleration) {
    // A body without mass (kinematic) gives an acceleration spring nothing
    // to scale: it does not yield, and its pairs spring on the other body.
    if (stiffness <= 0.0 || (acceleration && mass() <= 0.0)) {
        // Bullet puts a pair's springs in series (stiffness 1 / (1/a + 1/b),
        // damping a + b), whichever of the two asked for one: a hard body
        // adds no give and no damping.
        rigid_.setContactStiffnessAndDamping(BT_LARGE_FLOAT, 0.0);
        rigid_.setCollisionFlags(rigid_.getCollisionFlags() &
                                 ~btCollisionObject::CF_HAS_CONTACT_STIFFNESS_DAMPING);
        return;
    }
    const double scale = acceleration ? mass() : 1.0;
    rigid_.setContactStiffnessAndDamping(stiffness * scale, damping * scale);
}

const Material& Body::material() const {
    if (!shapes_->empty() && shapes_->record(0).material) return *shapes_->record(0).material;
    return *defaultMaterial();
}

}  // namespace Tumbra::Physics
