#pragma once

#include <btBulletCollisionCommon.h>

namespace Tumbra::Physics {

/// Bullet's collision dispatcher with the centimetre world's contact
/// breaking threshold on every manifold it makes (Bullet's own scales with
/// the size of the shapes). A pair whose bounds (with the contact threshold)
/// no longer overlap has no contacts: the broadphase keeps such pairs for a
/// while, as long as its own history says, and their points would reach the
/// solver.
class Dispatcher final : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration* configuration);

    /// Whether pairs apart are passed over (as above), or every pair gets its
    /// algorithm and manifolds, as while a kept frame's points are put back:
    /// those of bodies asleep too, whose points are theirs when they wake.
    void passOverPairsApart(bool passOver) { passOverApart_ = passOver; }

    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;

    btPersistentManifold* getNewManifold(const btCollisionObject* body0,
                                         const btCollisionObject* body1) override;

private:
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);

    btManifoldArray stale_;  ///< the manifolds of a pair apart
    bool passOverApart_ = true;
};

/// Whether the pair's bounds, as the broadphase last had them, overlap.
bool boundsOverlap(const btBroadphasePair& pair);

}  // namespace Tumbra::Physics
