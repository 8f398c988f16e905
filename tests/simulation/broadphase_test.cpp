#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "simulation/bullet/broadphase.h"

namespace {

using Tumbra::Physics::Broadphase;
using Pairs = std::set<std::pair<int, int>>;

/// The pairs by the proxies' ids.
Pairs pairsOf(Broadphase& broadphase) {
    Pairs pairs;
    btOverlappingPairCache& cache = *broadphase.getOverlappingPairCache();
    for (int i = 0; i < cache.getNumOverlappingPairs(); ++i) {
        const btBroadphasePair& pair = cache.getOverlappingPairArray()[i];
        pairs.insert(std::minmax(pair.m_pProxy0->m_uniqueId, pair.m_pProxy1->m_uniqueId));
    }
    return pairs;
}

/// Boxes of 2 in rows of 20, 1.5 apart (each overlaps its neighbours), and a
/// second layer over the first.
std::vector<btVector3> corners() {
    std::vector<btVector3> lows;
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < 200; ++i)
            lows.emplace_back(1.5 * (i % 20) + 0.7 * layer, 1.5 * layer, 1.5 * (i / 20));
    return lows;
}

std::vector<btBroadphaseProxy*> add(Broadphase& broadphase, const std::vector<btVector3>& lows) {
    std::vector<btBroadphaseProxy*> proxies;
    for (const btVector3& low : lows)
        proxies.push_back(broadphase.createProxy(low, low + btVector3(2, 2, 2), BOX_SHAPE_PROXYTYPE,
                                                 nullptr, btBroadphaseProxy::DefaultFilter,
                                                 btBroadphaseProxy::AllFilter, nullptr));
    return proxies;
}

// Proxies made together get the ids and pairs of proxies made in turn, the
// first ones made in turn before them too; the tree then finds the pairs of
// proxies moved, as Bullet's own does.
TEST(Broadphase, ProxiesMadeTogetherPairAsMadeInTurn) {
    const std::vector<btVector3> lows = corners();
    const std::vector<btVector3> first(lows.begin(), lows.begin() + 30);
    const std::vector<btVector3> rest(lows.begin() + 30, lows.end());
    Broadphase inTurn;
    Broadphase together;
    std::vector<btBroadphaseProxy*> a = add(inTurn, lows);
    std::vector<btBroadphaseProxy*> b = add(together, first);
    together.beginBatch();
    const std::vector<btBroadphaseProxy*> batch = add(together, rest);
    together.endBatch();
    b.insert(b.end(), batch.begin(), batch.end());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i]->m_uniqueId, b[i]->m_uniqueId);
    const Pairs pairs = pairsOf(inTurn);
    EXPECT_GT(pairs.size(), lows.size()) << "each box overlaps several";
    EXPECT_EQ(pairsOf(together), pairs);

    // Every box of the second layer moved far up, and one back down.
    for (Broadphase* broadphase : {&inTurn, &together}) {
        std::vector<btBroadphaseProxy*>& proxies = broadphase == &inTurn ? a : b;
        for (std::size_t i = 200; i < proxies.size(); ++i) {
            const btVector3 low = lows[i] + btVector3(0, i == 210 ? 0 : 100, 0);
            broadphase->setAabb(proxies[i], low, low + btVector3(2, 2, 2), nullptr);
        }
        for (int pass = 0; pass < 20; ++pass) broadphase->calculateOverlappingPairs(nullptr);
    }
    EXPECT_EQ(pairsOf(together), pairsOf(inTurn));
    EXPECT_LT(pairsOf(together).size(), pairs.size());
    for (Broadphase* broadphase : {&inTurn, &together})
        for (btBroadphaseProxy* proxy : broadphase == &inTurn ? a : b)
            broadphase->destroyProxy(proxy, nullptr);
}

}  // namespace
