#pragma once

#include <btBulletCollisionCommon.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Tumbra::Physics {

/// Contact points kept bit for bit in little room: each point stores a mask
/// and only those of its 8-byte words that differ from the point before it
/// (the first point from an all-zero one), so its zero fields and those it
/// shares with its neighbour (materials, parts, flags) cost one bit each.
class PackedPoints {
public:
    static constexpr int kWords = sizeof(btManifoldPoint) / sizeof(std::uint64_t);
    static_assert(sizeof(btManifoldPoint) % sizeof(std::uint64_t) == 0 && kWords <= 64);
    using Words = std::array<std::uint64_t, kWords>;

    std::size_t size() const { return count_; }
    /// The points in the order they were pushed, as they were.
    std::vector<btManifoldPoint> unpack() const;
    /// The same points, bit for bit.
    bool operator==(const PackedPoints& other) const = default;

    /// A point's words as kept: its padding cleared.
    static Words wordsOf(const btManifoldPoint& point);
    /// The mask of the words that differ from those of the point before.
    static std::uint64_t changes(const Words& words, const Words& last);

private:
    friend class PackedPointsWriter;
    friend class PackedPointsMatch;
    std::vector<std::uint64_t> words_;
    std::size_t count_ = 0;
};

/// Packs points in turn.
class PackedPointsWriter {
public:
    void push(const btManifoldPoint& point);
    /// The points pushed, in no more room than they need.
    PackedPoints finish();

private:
    PackedPoints packed_;
    PackedPoints::Words last_{};  ///< the words of the point pushed last
};

/// Whether points pushed in turn are those packed, bit for bit, read
/// without unpacking them.
class PackedPointsMatch {
public:
    explicit PackedPointsMatch(const PackedPoints& packed) : packed_(packed) {}
    /// False from the first point that differs, or is one too many, on.
    bool push(const btManifoldPoint& point);
    /// Whether the points pushed were all the packed ones.
    bool matched() const { return same_ && count_ == packed_.size(); }

private:
    const PackedPoints& packed_;
    PackedPoints::Words last_{};  ///< the words of the point pushed last
    std::size_t at_ = 0;          ///< in the packed words
    std::size_t count_ = 0;
    bool same_ = true;
};

}  // namespace Tumbra::Physics
