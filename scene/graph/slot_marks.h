#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/graph/slot_table.h"

namespace Tumbra::Graph {

/// Marks on slots, all cleared at once: a walk begins a round and marks the
/// slots it meets; marks of earlier rounds count as none.
class SlotMarks {
public:
    /// Starts a round over the first `slots` slots.
    void begin(std::size_t slots) {
        if (marks_.size() < slots) marks_.resize(slots, 0);
        if (++round_ == 0) {
            std::fill(marks_.begin(), marks_.end(), 0);
            round_ = 1;
        }
    }
    /// Marks a slot; false when it was marked in this round already.
    bool mark(Slot slot) {
        if (marks_[slot] == round_) return false;
        marks_[slot] = round_;
        return true;
    }

private:
    std::vector<std::uint32_t> marks_;
    std::uint32_t round_ = 0;
};

}  // namespace Tumbra::Graph
