#pragma once

#include <cstdint>

namespace Tumbra::Physics {

/// The four filter words of a shape. Simulation words: word2 the collision
/// group, word3 0x800 collide, 0x400 continuous collision, the partition in
/// bits 16 to 31. Query words: word0 0x1000 when rays may hit the shape.
struct FilterData {
    std::uint32_t word0 = 0;
    std::uint32_t word1 = 0;
    std::uint32_t word2 = 0;
    std::uint32_t word3 = 0;

    friend bool operator==(const FilterData&, const FilterData&) = default;
};

inline constexpr std::uint32_t kCollideBit = 0x800;
inline constexpr std::uint32_t kContinuousCollisionBit = 0x400;
inline constexpr std::uint32_t kRaycastBit = 0x1000;

}  // namespace Tumbra::Physics
