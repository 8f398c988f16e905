#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <vector>

namespace Tumbra::Physics {

/// Bullet's dynamic tree broadphase that takes many proxies at once. Made
/// one by one, each proxy descends the tree by its nearest child: proxies
/// made in the order they lie in (a row of markers) grow it into a chain,
/// which each later one walks. Between `beginBatch` and `endBatch` the
/// proxies made get their ids in turn but enter the tree at the end, in an
/// order spread over the batch, and the tree is then rebuilt top down; each
/// finds then the pairs it would have found on entering in turn, with the
/// proxies made before it.
class Broadphase final : public btDbvtBroadphase {
public:
    using btDbvtBroadphase::btDbvtBroadphase;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                   int shapeType, void* userPtr, int collisionFilterGroup,
                                   int collisionFilterMask, btDispatcher* dispatcher) override;

    void beginBatch() { batching_ = true; }
    void endBatch();

private:
    bool batching_ = false;
    std::vector<btDbvtProxy*> batch_;  ///< in the order made
};

}  // namespace Tumbra::Physics
