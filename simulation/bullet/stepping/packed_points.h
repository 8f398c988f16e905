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

private:
    friend class PackedPointsWriter;
    std::vector<std::uint64_t> words_;
    std::size_t count_ = 0;
};

/// Packs points in turn.
class PackedPointsWriter {
public:
    void push(const btManifoldPoint& point);
    /// The points pushed so far.
    const PackedPoints& points() const { return packed_; }
    /// Starts anew, keeping the room of the points pushed before.
    void restart();
    /// The points pushed, in no more room than they need; the writer starts anew.
    PackedPoints finish();

private:
    PackedPoints packed_;
    PackedPoints::Words last_{};  ///< the words of the point pushed last
};

}  // namespace Tumbra::Physics
