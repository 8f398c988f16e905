#pragma once

#include <btBulletCollisionCommon.h>

#include <span>

namespace Tumbra::Physics {

/// Bullet's collision dispatcher with the centimetre world's contact
/// breaking threshold on every manifold it makes (Bullet's own scales with
/// the size of the shapes). A pair whose bounds (with the contact threshold)
/// no longer overlap has no contacts: the broadphase keeps such pairs for a
/// while, as long as its own history says, and their points would reach the
/// solver. A pair of two bodies asleep (a static body counts as asleep) is
/// passed over, as Bullet does, yet the step that wakes them solves its
/// points before any pass sets their world positions. A kept frame leaves
/// those out: the first pass after one sets them from the local ones, as a
/// pass over the pair would, whether the points came back from that frame
/// or stayed (the bodies do not move while they sleep).
class Dispatcher final : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration* configuration);

    /// While a kept frame's points are put back, every pair gets its
    /// algorithm and manifolds: pairs apart, and pairs of two bodies asleep
    /// (or one asleep and one static), which Bullet passes over; the step
    /// that kept the frame had them.
    void setRestoring(bool restoring) { restoring_ = restoring; }
    /// The next pass that does not put points back sets the world positions
    /// of the points of pairs asleep.
    void placeAsleepPoints() { placeAsleep_ = true; }

    btPersistentManifold* getNewManifold(const btCollisionObject* body0,
                                         const btCollisionObject* body1) override;
    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

private:
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    /// The manifolds of the pair's algorithm (none without one).
    std::span<btPersistentManifold* const> manifoldsOf(const btBroadphasePair& pair);

    btManifoldArray manifolds_;  ///< of the pair passed over last
    bool restoring_ = false;
    bool placeAsleep_ = false;
};

/// Whether the pair's bounds, as the broadphase last had them, overlap.
/// Inline: the islands and the dispatch ask for every pair each step.
inline bool boundsOverlap(const btBroadphasePair& pair) {
    const btBroadphaseProxy& a = *pair.m_pProxy0;
    const btBroadphaseProxy& b = *pair.m_pProxy1;
    return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

}  // namespace Tumbra::Physics
