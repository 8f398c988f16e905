#include "simulation/bullet/stepping/packed_points.h"

#include <cstring>
#include <type_traits>
#include <utility>

namespace Tumbra::Physics {

static_assert(std::is_trivially_copyable_v<btManifoldPoint>, "points are kept as their bytes");

namespace {

/// Per word of a point, the bits that belong to a field: its padding holds
/// whatever the stack held, which would only differ from point to point.
const PackedPoints::Words& fieldBits() {
    static const PackedPoints::Words kBits = [] {
        btManifoldPoint point;
        std::memset(static_cast<void*>(&point), 0xff, sizeof point);
        for (btVector3* v : {&point.m_localPointA, &point.m_localPointB, &point.m_positionWorldOnB,
                             &point.m_positionWorldOnA, &point.m_normalWorldOnB,
                             &point.m_lateralFrictionDir1, &point.m_lateralFrictionDir2}) {
            v->setZero();
            v->setW(0.0);
        }
        for (btScalar* s :
             {&point.m_distance1, &point.m_combinedFriction, &point.m_combinedRollingFriction,
              &point.m_combinedSpinningFriction, &point.m_combinedRestitution,
              &point.m_appliedImpulse, &point.m_prevRHS, &point.m_appliedImpulseLateral1,
              &point.m_appliedImpulseLateral2, &point.m_contactMotion1, &point.m_contactMotion2,
              &point.m_contactCFM, &point.m_contactERP, &point.m_frictionCFM})
            *s = 0.0;
        for (int* i : {&point.m_partId0, &point.m_partId1, &point.m_index0, &point.m_index1,
                       &point.m_contactPointFlags, &point.m_lifeTime})
            *i = 0;
        point.m_userPersistentData = nullptr;
        PackedPoints::Words padding;
        std::memcpy(padding.data(), &point, sizeof point);
        PackedPoints::Words bits;
        for (std::size_t i = 0; i != bits.size(); ++i) bits[i] = ~padding[i];
        return bits;
    }();
    return kBits;
}

}  // namespace

PackedPoints::Words PackedPoints::wordsOf(const btManifoldPoint& point) {
    Words words;
    std::memcpy(words.data(), &point, sizeof point);
    for (std::size_t i = 0; i != words.size(); ++i) words[i] &= fieldBits()[i];
    return words;
}

std::uint64_t PackedPoints::changes(const Words& words, const Words& last) {
    std::uint64_t mask = 0;
    for (int i = 0; i < kWords; ++i)
        if (words[i] != last[i]) mask |= std::uint64_t{1} << i;
    return mask;
}

void PackedPointsWriter::push(const btManifoldPoint& point) {
    const PackedPoints::Words words = PackedPoints::wordsOf(point);
    const std::uint64_t mask = PackedPoints::changes(words, last_);
    std::vector<std::uint64_t>& out = packed_.words_;
    out.push_back(mask);
    for (int i = 0; i < PackedPoints::kWords; ++i)
        if (mask & (std::uint64_t{1} << i)) out.push_back(words[i]);
    last_ = words;
    ++packed_.count_;
}

bool PackedPointsMatch::push(const btManifoldPoint& point) {
    if (!same_ || count_ == packed_.size()) return same_ = false;
    const PackedPoints::Words words = PackedPoints::wordsOf(point);
    const std::uint64_t mask = PackedPoints::changes(words, last_);
    const std::vector<std::uint64_t>& kept = packed_.words_;
    same_ = kept[at_++] == mask;
    for (int i = 0; same_ && i < PackedPoints::kWords; ++i)
        if (mask & (std::uint64_t{1} << i)) same_ = kept[at_++] == words[i];
    last_ = words;
    ++count_;
    return same_;
}

PackedPoints PackedPointsWriter::finish() {
    packed_.words_.shrink_to_fit();
    last_ = {};
    return std::exchange(packed_, {});
}

std::vector<btManifoldPoint> PackedPoints::unpack() const {
    std::vector<btManifoldPoint> points(count_);
    Words words{};
    std::size_t at = 0;
    for (btManifoldPoint& point : points) {
        const std::uint64_t mask = words_[at++];
        for (int i = 0; i < kWords; ++i)
            if (mask & (std::uint64_t{1} << i)) words[i] = words_[at++];
        std::memcpy(static_cast<void*>(&point), words.data(), sizeof point);
    }
    return points;
}

}  // namespace Tumbra::Physics
