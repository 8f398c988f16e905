#include "simulation/bullet/collision_dispatcher.h"

#include <cstddef>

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

void Dispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs,
                                           const btDispatcherInfo& info, btDispatcher* dispatcher) {
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    if (!restoring_) placeAsleep_ = false;
}

namespace {

bool asleep(const btBroadphaseProxy& proxy) {
    return !static_cast<const btCollisionObject*>(proxy.m_clientObject)->isActive();
}

void setWorldPositions(btPersistentManifold& manifold) {
    const btTransform& a = manifold.getBody0()->getWorldTransform();
    const btTransform& b = manifold.getBody1()->getWorldTransform();
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        btManifoldPoint& point = manifold.getContactPoint(p);
        point.m_positionWorldOnA = a(point.m_localPointA);
        point.m_positionWorldOnB = b(point.m_localPointB);
    }
}

}  // namespace

void Dispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                              const btDispatcherInfo& info) {
    auto& self = static_cast<Dispatcher&>(dispatcher);
    if (self.restoring_) {
        defaultNearCallback(pair, dispatcher, info);
    } else if (!boundsOverlap(pair)) {
        for (btPersistentManifold* manifold : self.manifoldsOf(pair)) manifold->clearManifold();
    } else if (asleep(*pair.m_pProxy0) && asleep(*pair.m_pProxy1)) {
        if (!self.placeAsleep_) return;
        for (btPersistentManifold* manifold : self.manifoldsOf(pair)) setWorldPositions(*manifold);
    } else {
        defaultNearCallback(pair, dispatcher, info);
    }
}

std::span<btPersistentManifold* const> Dispatcher::manifoldsOf(const btBroadphasePair& pair) {
    manifolds_.resize(0);
    if (pair.m_algorithm) pair.m_algorithm->getAllContactManifolds(manifolds_);
    return {manifolds_.size() ? &manifolds_[0] : nullptr,
            static_cast<std::size_t>(manifolds_.size())};
}

}  // namespace Tumbra::Physics
