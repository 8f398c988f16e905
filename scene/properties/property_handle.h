#pragma once

#include <cstdint>

#include "core/shared/enums.h"

/// A property of one block with its name resolved once
/// (TmPropertyBlock::handle): the block's reads and writes take it in place
/// of the name and skip the name lookup. It holds the property's position in
/// the block, its dependency-graph node with the node's slot in the graph,
/// and its type. The block refuses a handle whose position does not hold that
/// node, as a handle of another block; the graph checks the slot against the
/// node. Empty (false) for a name the block lacks.
struct TmPropertyHandle {
    static constexpr std::uint16_t kNoSlot = 0xFFFF;

    std::uint64_t node = 0;               ///< dependency-graph node; 0 for none
    std::uint32_t nodeSlot = 0xFFFFFFFF;  ///< where the graph keeps the node
    std::uint16_t slot = kNoSlot;         ///< position in the block
    TmPropertyType type = TmPropertyType::kInvalid;

    explicit operator bool() const { return node != 0; }
};

// Two registers: passed by value without a trip through memory.
static_assert(sizeof(TmPropertyHandle) == 16);
