#include "simulation/bullet/dynamics_world.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "simulation/bullet/collision_dispatcher.h"

namespace Tumbra::Physics {

namespace {

bool merges(const btCollisionObject* object) {
    return object && object->mergesSimulationIslands();
}

void unite(btUnionFind& islands, const btCollisionObject* a, const btCollisionObject* b) {
    islands.unite(a->getIslandTag(), b->getIslandTag());
}

bool moves(const btCollisionObject* object) {
    return object && !object->isStaticOrKinematicObject();
}

/// Takes every pair it is shown out of the pair cache.
struct RemoveEvery final : btOverlapCallback {
    bool processOverlap(btBroadphasePair&) override { return true; }
};

}  // namespace

void DynamicsWorld::removeAllObjects() {
    btBroadphaseInterface& broadphase = *getBroadphase();
    // The pairs go first, each releasing its algorithm and manifolds, so
    // that no proxy has pairs left to be searched for.
    RemoveEvery removeEvery;
    broadphase.getOverlappingPairCache()->processAllOverlappingPairs(&removeEvery, m_dispatcher1);
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject& object = *m_collisionObjects[i];
        if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
            broadphase.destroyProxy(proxy, m_dispatcher1);
            object.setBroadphaseHandle(nullptr);
        }
        object.setWorldArrayIndex(-1);
    }
    m_collisionObjects.resize(0);
    m_nonStaticRigidBodies.resize(0);
}

void DynamicsWorld::uniteTouching() {
    int index = 0;
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
        object->setCompanionId(-1);
        object->setHitFraction(1.0);
    }
    btSimulationIslandManager& manager = *getSimulationIslandManager();
    manager.initUnionFind(index);
    btOverlappingPairCache& pairs = *getPairCache();
    for (int i = 0; i < pairs.getNumOverlappingPairs(); ++i) {
        const btBroadphasePair& pair = pairs.getOverlappingPairArrayPtr()[i];
        const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (merges(a) && merges(b) && boundsOverlap(pair)) unite(manager.getUnionFind(), a, b);
    }
}

void DynamicsWorld::calculateSimulationIslands() {
    uniteTouching();
    btUnionFind& islands = getSimulationIslandManager()->getUnionFind();
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
        const btPersistentManifold& manifold = *m_predictiveManifolds[i];
        if (moves(manifold.getBody0()) && moves(manifold.getBody1()))
            unite(islands, manifold.getBody0(), manifold.getBody1());
    }
    for (int i = 0; i < m_constraints.size(); ++i) {
        const btTypedConstraint& constraint = *m_constraints[i];
        if (constraint.isEnabled() && moves(&constraint.getRigidBodyA()) &&
            moves(&constraint.getRigidBodyB()))
            unite(islands, &constraint.getRigidBodyA(), &constraint.getRigidBodyB());
    }
    getSimulationIslandManager()->storeIslandActivationState(this);
}

}  // namespace Tumbra::Physics
