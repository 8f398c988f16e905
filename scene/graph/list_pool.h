#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace Tumbra::Graph {

/// Many short lists in one vector: each list is a range of it that its owner
/// keeps. Appending to a full list moves it to the end of the vector with
/// twice the room, leaving a hole; `compact` closes the holes once they make
/// up half the vector. Lists made one after the other lie side by side, so a
/// walk along them reads memory in order.
template <typename T>
class ListPool {
public:
    /// Where a list lies and how much room it has.
    struct Range {
        std::uint32_t begin = 0;
        std::uint32_t size = 0;
        std::uint32_t capacity = 0;
    };

    std::span<const T> view(const Range& range) const {
        return {items_.data() + range.begin, range.size};
    }
    std::span<T> view(const Range& range) { return {items_.data() + range.begin, range.size}; }

    /// Appends to a list; views of this pool are invalid after.
    void push_back(Range& range, const T& value) {
        if (range.size == range.capacity) grow(range);
        items_[range.begin + range.size++] = value;
    }

    /// Removes the element at an index, keeping the order of the others.
    void erase(Range& range, std::uint32_t index) {
        const auto first = items_.begin() + range.begin;
        std::move(first + index + 1, first + range.size, first + index);
        --range.size;
    }

    /// Gives a list's room up.
    void release(Range& range) {
        holes_ += range.capacity;
        range = {};
    }

    /// True when holes make up more than half of the pool.
    bool sparse() const { return holes_ > 64 && 2 * holes_ > items_.size(); }

    /// Moves every list to the front, in the order `eachRange` visits them;
    /// eachRange(f) calls f on the Range of every list there is.
    template <typename EachRange>
    void compact(EachRange eachRange) {
        std::vector<T> packed;
        packed.reserve(items_.size() - holes_);
        eachRange([&](Range& range) {
            const auto first = items_.begin() + range.begin;
            range.begin = static_cast<std::uint32_t>(packed.size());
            packed.insert(packed.end(), first, first + range.capacity);
        });
        items_.swap(packed);
        holes_ = 0;
    }

private:
    void grow(Range& range) {
        const std::uint32_t capacity = std::max<std::uint32_t>(1, 2 * range.capacity);
        const std::size_t end = std::size_t{range.begin} + range.capacity;
        if (end == items_.size() && range.capacity != 0) {
            items_.resize(std::size_t{range.begin} + capacity);  // the last list grows in place
        } else {
            const auto begin = static_cast<std::uint32_t>(items_.size());
            items_.resize(items_.size() + capacity);
            std::copy_n(items_.begin() + range.begin, range.size, items_.begin() + begin);
            holes_ += range.capacity;
            range.begin = begin;
        }
        range.capacity = capacity;
    }

    std::vector<T> items_;
    std::size_t holes_ = 0;
};

}  // namespace Tumbra::Graph
