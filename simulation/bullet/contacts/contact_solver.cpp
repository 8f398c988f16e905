#include "simulation/bullet/contacts/contact_solver.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "simulation/bullet/body.h"
#include "simulation/bullet/shapes/shape_list.h"

namespace Tumbra::Physics {

namespace {

/// The share of the contact offset over which a compliant contact springs:
/// five times the depth at which a body alone rests on the solver's default
/// spring (g / 10000 per s², 0.1 cm of 2); the rest is room for what a
/// loaded body sinks within one step before the hard contact holds it.
constexpr double kSpringShare = 0.25;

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

/// The points of a compliant pair that the step would take deeper than the
/// spring's share of the pair's contact offset become hard contacts against
/// that depth: their distance counts from it, so that only what lies beyond
/// is pushed back, and the spring's share is left as it is.
void holdToContactOffset(btPersistentManifold& manifold, double dt,
                         std::vector<ContactSolver::Held>& held) {
    const btCollisionObject& a = *manifold.getBody0();
    const btCollisionObject& b = *manifold.getBody1();
    const double depth = kSpringShare * std::max(contactOffsetOf(a), contactOffsetOf(b));
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        if (!(point.m_contactPointFlags & BT_CONTACT_FLAG_CONTACT_STIFFNESS_DAMPING) ||
            distanceAfter(point, a, b, dt) >= -depth)
            continue;
        held.push_back({&point, point.m_distance1, point.m_contactPointFlags});
        point.m_distance1 += static_cast<btScalar>(depth);
        point.m_contactPointFlags &= ~BT_CONTACT_FLAG_CONTACT_STIFFNESS_DAMPING;
    }
}

}  // namespace

void ContactSolver::convertContacts(btPersistentManifold** manifolds, int count,
                                    const btContactSolverInfo& info) {
    held_.clear();
    for (int i = 0; i < count; ++i) holdToContactOffset(*manifolds[i], info.m_timeStep, held_);
    JointSolver::convertContacts(manifolds, count, info);
    // The manifolds keep their points as found: what is reported and kept for
    // a restore is the contact, not how this step solved it.
    for (const Held& h : held_) {
        h.point->m_distance1 = h.distance;
        h.point->m_contactPointFlags = h.flags;
    }
}

}  // namespace Tumbra::Physics
