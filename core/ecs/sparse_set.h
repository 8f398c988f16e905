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
/// array from entity index to an entry that holds the packed position in its
/// index bits and the entity's version in its version bits, so that a look-up
/// never reads the packed array. Removal moves the last entity into the freed
/// slot. Iteration of a storage runs backward over the packed array, newest
/// first, so removing the entity being visited is safe.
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
        // The position when the versions match; the tombstone (all ones) and
        // any other version give kIndexMask or more.
        const std::uint32_t pos =
            to_integral(sparse_[page][index % kPageSize]) ^ (to_integral(e) & ~kIndexMask);
        return pos < kIndexMask ? pos : npos;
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
        entity& slot = sparse_slot(to_index(e));
        packed_.push_back(e);
        slot = entry(packed_.size() - 1, e);
    }

    /// Moves the last entity into pos, where the caller found removed, and
    /// drops the last slot. (removed is passed rather than read back, so that
    /// the stores need not wait for a read of the packed array.)
    void swap_and_pop(std::size_t pos, entity removed) {
        const entity last = packed_.back();
        packed_[pos] = last;
        sparse_ref(to_index(last)) = entry(pos, last);
        sparse_ref(to_index(removed)) = kTombstone;
        packed_.pop_back();
    }

private:
    static constexpr std::size_t kPageSize = 4096;
    static constexpr entity kTombstone = null;

    /// The sparse entry of e at packed position pos (below kIndexMask: a
    /// storage holds fewer entities than there are indices).
    static entity entry(std::size_t pos, entity e) {
        return make_entity(static_cast<std::uint32_t>(pos), to_version(e));
    }

    entity& sparse_ref(std::uint32_t index) {
        return sparse_[index / kPageSize][index % kPageSize];
    }

    entity& sparse_slot(std::uint32_t index) {
        const std::size_t page = index / kPageSize;
        if (page >= sparse_.size()) sparse_.resize(page + 1);
        if (!sparse_[page]) {
            sparse_[page] = std::make_unique_for_overwrite<entity[]>(kPageSize);
            std::fill_n(sparse_[page].get(), kPageSize, kTombstone);
        }
        return sparse_[page][index % kPageSize];
    }

    std::vector<std::unique_ptr<entity[]>> sparse_;
    std::vector<entity> packed_;
};

}  // namespace Tumbra::ecs
