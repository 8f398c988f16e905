#include "simulation/bullet/contacts/contact_solver.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "simulation/bullet/body.h"
#include "simulation/bullet/shapes/shape_list.h"

namespace Tumbra::Physics {

namespace {

/// The share of the contact offset over which a compliant contact springs;
/// the rest is room for what a loaded body sinks in one step before the hard
/// contact holds it (the spring of a light body under a heavy load gives way).
constexpr double kSpringShare = 0.5;

/// The largest contact offset of the object's shapes; 0 for an object that
/// is not a body of ours.
double contactOffsetOf(const btCollisionObject& object) {
    const Body* body = bodyOf(object);
    if (!body) return 0.0;
    double offset = 0.0;
    for (std::size_t i = 0; i < body->shapes().size(); ++i)
        offset = std::max(offset, static_cast<double>(body->shapes().record(i).contactOffset));
    return offset;
}

/// The velocity of the object's material at the world point; zero for an
/// object that does not move.
btVector3 velocityAt(const btCollisionObject& object, const btVector3& point) {
    const btRigidBody* rigid = btRigidBody::upcast(&object);
    return rigid ? rigid->getVelocityInLocalPoint(point - rigid->getCenterOfMassPosition())
                 : btVector3(0, 0, 0);
}

/// The point's distance at the end of a step of `dt` if its bodies kept the
/// speeds they start it with.
double distanceAfter(const btManifoldPoint& point, const btCollisionObject& a,
                     const btCollisionObject& b, double dt) {
    const btVector3 closing =
        velocityAt(a, point.getPositionWorldOnA()) - velocityAt(b, point.getPositionWorldOnB());
    return point.getDistance() + dt * closing.dot(point.m_normalWorldOnB);
}

bool isCompliant(const btCollisionObject& object) {
    return (object.getCollisionFlags() & btCollisionObject::CF_HAS_CONTACT_STIFFNESS_DAMPING) != 0;
}

/// Each point of a compliant pair springs while the step leaves it within
/// its share of the pair's contact offset, and is hard where it would reach
/// deeper.
void holdToContactOffset(btPersistentManifold& manifold, double dt) {
    const btCollisionObject& a = *manifold.getBody0();
    const btCollisionObject& b = *manifold.getBody1();
    if (!isCompliant(a) && !isCompliant(b)) return;
    const double offset = std::max(contactOffsetOf(a), contactOffsetOf(b));
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        if (distanceAfter(point, a, b, dt) < -kSpringShare * offset)
            point.m_contactPointFlags &= ~BT_CONTACT_FLAG_CONTACT_STIFFNESS_DAMPING;
        else if (point.m_combinedContactStiffness1 > 0)  // made as a spring
            point.m_contactPointFlags |= BT_CONTACT_FLAG_CONTACT_STIFFNESS_DAMPING;
    }
}

}  // namespace

void ContactSolver::convertContacts(btPersistentManifold** manifolds, int count,
                                    const btContactSolverInfo& info) {
    for (int i = 0; i < count; ++i) holdToContactOffset(*manifolds[i], info.m_timeStep);
    JointSolver::convertContacts(manifolds, count, info);
}

}  // namespace Tumbra::Physics
