#include "simulation/bullet/collision_dispatcher.h"

#include "simulation/tolerances.h"

namespace Tumbra::Physics {

Dispatcher::Dispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(&nearCallback);
}

btPersistentManifold* Dispatcher::getNewManifold(const btCollisionObject* body0,
                                                 const btCollisionObject* body1) {
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(body0, body1);
    manifold->setContactBreakingThreshold(kContactBreakingThreshold);
    return manifold;
}

bool Dispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
    if (!restoring_) return btCollisionDispatcher::needsCollision(body0, body1);
    return body0->checkCollideWith(body1) && body1->checkCollideWith(body0);
}

namespace {

const btCollisionObject& objectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

}  // namespace

void Dispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                              const btDispatcherInfo& info) {
    auto& self = static_cast<Dispatcher&>(dispatcher);
    if (!self.restoring_ && !objectOf(*pair.m_pProxy0).isActive() &&
        !objectOf(*pair.m_pProxy1).isActive()) {
        self.placePoints(pair);
        return;
    }
    if (self.restoring_ || boundsOverlap(pair)) {
        defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (!pair.m_algorithm) return;
    self.stale_.resize(0);
    pair.m_algorithm->getAllContactManifolds(self.stale_);
    for (int i = 0; i < self.stale_.size(); ++i) self.stale_[i]->clearManifold();
}

void Dispatcher::placePoints(const btBroadphasePair& pair) {
    if (!pair.m_algorithm) return;
    stale_.resize(0);
    pair.m_algorithm->getAllContactManifolds(stale_);
    for (int i = 0; i < stale_.size(); ++i) {
        btPersistentManifold& manifold = *stale_[i];
        const btTransform& a = manifold.getBody0()->getWorldTransform();
        const btTransform& b = manifold.getBody1()->getWorldTransform();
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            btManifoldPoint& point = manifold.getContactPoint(p);
            point.m_positionWorldOnA = a(point.m_localPointA);
            point.m_positionWorldOnB = b(point.m_localPointB);
        }
    }
}

bool boundsOverlap(const btBroadphasePair& pair) {
    const btBroadphaseProxy& a = *pair.m_pProxy0;
    const btBroadphaseProxy& b = *pair.m_pProxy1;
    return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

}  // namespace Tumbra::Physics
