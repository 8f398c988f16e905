#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tumbra::Graph {

/// A node id: handed out 1, 2, 3, ... and never again; 0 is never one.
using NodeId = unsigned long;
/// A position in a graph's node storage; freed positions are reused.
using Slot = std::uint32_t;
inline constexpr Slot kNoSlot = 0xFFFFFFFF;

/// From node id to slot in constant time, without hashing: pages of 4,096
/// ids indexed directly. A page is dropped once each of its ids has been
/// handed out and removed, so the table follows the live nodes rather than
/// every id ever issued (create and clear cycles keep it flat).
class SlotTable {
public:
    /// The slot of an id, or kNoSlot.
    Slot find(NodeId id) const {
        const std::size_t page = id >> kPageBits;
        if (page >= pages_.size()) return kNoSlot;
        const std::vector<Slot>& slots = pages_[page].slots;
        return slots.empty() ? kNoSlot : slots[id & kPageMask];
    }

    /// Records the slot of a new id, greater than every id recorded before.
    void add(NodeId id, Slot slot) {
        const std::size_t page = id >> kPageBits;
        if (page >= pages_.size()) pages_.resize(page + 1);
        Page& entry = pages_[page];
        if (entry.slots.empty()) entry.slots.assign(kPageSize, kNoSlot);
        entry.slots[id & kPageMask] = slot;
        ++entry.live;
        end_ = id + 1;
        // The page before is complete now: drop it when it holds no node.
        if ((id & kPageMask) == 0 && page > 0) release(page - 1);
    }

    /// Forgets a recorded id.
    void remove(NodeId id) {
        const std::size_t page = id >> kPageBits;
        Page& entry = pages_[page];
        entry.slots[id & kPageMask] = kNoSlot;
        --entry.live;
        if (((page + 1) << kPageBits) <= end_) release(page);
    }

    /// The pages that hold slots.
    std::size_t held_pages() const {
        std::size_t held = 0;
        for (const Page& page : pages_) held += page.slots.empty() ? 0 : 1;
        return held;
    }

private:
    static constexpr std::size_t kPageBits = 12;
    static constexpr std::size_t kPageSize = std::size_t{1} << kPageBits;
    static constexpr std::size_t kPageMask = kPageSize - 1;

    struct Page {
        std::vector<Slot> slots;  ///< empty: no id of the page is a node
        std::uint32_t live = 0;
    };

    void release(std::size_t page) {
        Page& entry = pages_[page];
        if (entry.live == 0) entry.slots = {};
    }

    std::vector<Page> pages_;
    NodeId end_ = 1;  ///< one past the greatest id recorded
};

}  // namespace Tumbra::Graph
