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
    if (passOverApart_) return btCollisionDispatcher::needsCollision(body0, body1);
    return body0->checkCollideWith(body1) && body1->checkCollideWith(body0);
}

void Dispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                              const btDispatcherInfo& info) {
    auto& self = static_cast<Dispatcher&>(dispatcher);
    if (!self.passOverApart_ || boundsOverlap(pair)) {
        defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (!pair.m_algorithm) return;
    self.stale_.resize(0);
    pair.m_algorithm->getAllContactManifolds(self.stale_);
    for (int i = 0; i < self.stale_.size(); ++i) self.stale_[i]->clearManifold();
}

bool boundsOverlap(const btBroadphasePair& pair) {
    const btBroadphaseProxy& a = *pair.m_pProxy0;
    const btBroadphaseProxy& b = *pair.m_pProxy1;
    return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

}  // namespace Tumbra::Physics
