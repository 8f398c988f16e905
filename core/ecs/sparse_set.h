#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ecs/entity.h"

namespace Tumbra::ecs {

class registry;

/// The entities of one storage: a packed array of entities and a paged sparse
/// array from entity index to packed position. Removal moves the last entity
/// into the freed slot. Iteration of a storage runs backward over the packed
/// array, newest first, so removing the entity being visited is safe.
class sparse_set {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    sparse_set() = default;
    sparse_set(const sparse_set&) = delete;
    sparse_set& operator=(const sparse_set&) = delete;
    virtual ~sparse_set() = default;

    /// The packed position of e (version included), or npos.
    std::size_t find(entity e) const {
        const std::uint32_t index = to_index(e);
        const std::size_t page = index / kPageSize;
        if (page >= sparse_.size() || !sparse_[page]) return npos;
        const std::uint32_t pos = sparse_[page][index % kPageSize];
        if (pos == kTombstone || packed_[pos] != e) return npos;
        return pos;
    }

    bool contains(entity e) const { return find(e) != npos; }
    std::size_t size() const { return packed_.size(); }
    bool empty() const { return packed_.empty(); }

    /// The packed entities, oldest first; walk them from the back for the
    /// storage's iteration order.
    const entity* data() const { return packed_.data(); }
    entity at(std::size_t pos) const { return packed_[pos]; }

    /// Removes e with its component if present (destroy signal first); true if it was there.
    virtual bool remove(entity e) = 0;

    /// Removes every entity with its component, newest first (destroy signals fire).
    virtual void clear() = 0;

protected:
    void push(entity e) {
        std::uint32_t& slot = sparse_slot(to_index(e));
        packed_.push_back(e);
        slot = static_cast<std::uint32_t>(packed_.size() - 1);
    }

    /// Moves the last entity into pos and drops the last slot.
    void swap_and_pop(std::size_t pos) {
        const entity removed = packed_[pos];
        const entity last = packed_.back();
        packed_[pos] = last;
        sparse_ref(to_index(last)) = static_cast<std::uint32_t>(pos);
        sparse_ref(to_index(removed)) = kTombstone;
        packed_.pop_back();
    }

private:
    static constexpr std::size_t kPageSize = 4096;
    static constexpr std::uint32_t kTombstone = 0xFFFFFFFF;

    std::uint32_t& sparse_ref(std::uint32_t index) {
        return sparse_[index / kPageSize][index % kPageSize];
    }

    std::uint32_t& sparse_slot(std::uint32_t index) {
        const std::size_t page = index / kPageSize;
        if (page >= sparse_.size()) sparse_.resize(page + 1);
        if (!sparse_[page]) {
            sparse_[page] = std::make_unique<std::uint32_t[]>(kPageSize);
            std::fill_n(sparse_[page].get(), kPageSize, kTombstone);
        }
        return sparse_[page][index % kPageSize];
    }

    std::vector<std::unique_ptr<std::uint32_t[]>> sparse_;
    std::vector<entity> packed_;
};

}  // namespace Tumbra::ecs
