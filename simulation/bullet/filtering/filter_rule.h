#pragma once

#include "simulation/bullet/shapes/filter_data.h"

// The collision filter of every scene, on the shapes' simulation words
// (filter_data.h): word2 the group, word3 the collide bit and the partition.
namespace Tumbra::Physics {

/// The partition: bits 16 to 31 of word3.
constexpr std::uint32_t partitionOf(const FilterData& words) {
    return words.word3 >> 16;
}

/// Whether the shape collides at all: the collide bit (0x800) of word3.
constexpr bool isCollideActive(const FilterData& words) {
    return (words.word3 & kCollideBit) != 0;
}

/// True when the partitions differ, or both groups are equal and not 0.
constexpr bool ignoreCollision(const FilterData& a, const FilterData& b) {
    return partitionOf(a) != partitionOf(b) || (a.word2 != 0 && a.word2 == b.word2);
}

/// The rule, in its order: partition, then group, then collide; a pair that
/// passes collides (the default).
constexpr bool shapesCollide(const FilterData& a, const FilterData& b) {
    return !ignoreCollision(a, b) && isCollideActive(a) && isCollideActive(b);
}

}  // namespace Tumbra::Physics
