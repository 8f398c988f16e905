#include "simulation/bullet/broadphase.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <new>

namespace Tumbra::Physics {

namespace {

/// A prime above any batch's size: stepping through a batch by it visits
/// each proxy once, far from the one before.
constexpr std::size_t kStride = 2'147'483'647;
/// Leaves the top-down rebuild joins by their best pairs (a search over all
/// pairs of them), below which it splits no further.
constexpr int kBottomUp = 8;

/// Pairs the proxy with each proxy made before it whose leaf it meets.
struct EarlierPairs final : btDbvt::ICollide {
    EarlierPairs(btDbvtBroadphase& broadphase, btDbvtProxy& proxy)
        : broadphase(broadphase), proxy(proxy) {}

    void Process(const btDbvtNode* leaf) override {
        auto* other = static_cast<btDbvtProxy*>(leaf->data);
        if (other->m_uniqueId >= proxy.m_uniqueId) return;
        broadphase.m_paircache->addOverlappingPair(other, &proxy);
        ++broadphase.m_newpairs;
    }

    btDbvtBroadphase& broadphase;
    btDbvtProxy& proxy;
};

}  // namespace

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                           int shapeType, void* userPtr, int collisionFilterGroup,
                                           int collisionFilterMask, btDispatcher* dispatcher) {
    if (!batching_)
        return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr,
                                             collisionFilterGroup, collisionFilterMask, dispatcher);
    // As Bullet makes one, but for the leaf, which endBatch gives it.
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
        btDbvtProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy->stage = m_stageCurrent;
    proxy->m_uniqueId = ++m_gid;
    proxy->leaf = nullptr;
    btDbvtProxy*& stage = m_stageRoots[m_stageCurrent];
    proxy->links[0] = nullptr;
    proxy->links[1] = stage;
    if (stage) stage->links[0] = proxy;
    stage = proxy;
    batch_.push_back(proxy);
    return proxy;
}

void Broadphase::endBatch() {
    batching_ = false;
    const std::size_t n = batch_.size();
    for (std::size_t i = 0; i < n; ++i) {
        btDbvtProxy& proxy = *batch_[(i * kStride) % n];
        proxy.leaf =
            m_sets[0].insert(btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax), &proxy);
    }
    m_sets[0].optimizeTopDown(kBottomUp);
    for (btDbvtProxy* proxy : batch_) {
        EarlierPairs pairs(*this, *proxy);
        const btDbvtVolume& volume = proxy->leaf->volume;
        m_sets[0].collideTV(m_sets[0].m_root, volume, pairs);
        m_sets[1].collideTV(m_sets[1].m_root, volume, pairs);
    }
    batch_.clear();
}

}  // namespace Tumbra::Physics
