#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ecs/entity.h"

namespace Tumbra::ecs {

class registry;

namespace detail {

inline constexpr std::size_t kSparsePageSize = 4096;

constexpr std::array<entity, kSparsePageSize> tombstone_page() {
    std::array<entity, kSparsePageSize> page{};
    page.fill(null);
    return page;
}

/// The sparse page of every page that holds no entity: tombstones only, never written.
inline constexpr std::array<entity, kSparsePageSize> kTombstonePage = tombstone_page();

}  // namespace detail

/// The entities of one storage: a packed array of entities and a paged sparse
/// array from entity index to an entry that holds the packed position in its
/// index bits and the entity's version in its version bits, so that a look-up
/// never reads the packed array. The table of sparse pages covers every
/// index, pages without entities reading a shared page of tombstones, so that
/// a look-up tests no page. Removal moves the last entity into the freed
/// slot. Iteration of a storage runs backward over the packed array, newest
/// first, so removing the entity being visited is safe.
class sparse_set {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    sparse_set() { table_.fill(detail::kTombstonePage.data()); }
    sparse_set(const sparse_set&) = delete;
    sparse_set& operator=(const sparse_set&) = delete;
    virtual ~sparse_set() = default;

    /// The packed position of e (version included), or npos.
    std::size_t find(entity e) const {
        // The position when the versions match; the tombstone (all ones) and
        // any other version give kIndexMask or more.
        const std::uint32_t pos = to_integral(entry_of(e)) ^ (to_integral(e) & ~kIndexMask);
        return pos < kIndexMask ? pos : npos;
    }

    /// The packed position of e, which must be in the set: neither the
    /// version nor the presence is checked.
    std::size_t index(entity e) const { return to_index(entry_of(e)); }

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
    static constexpr std::size_t kPageSize = detail::kSparsePageSize;
    static constexpr std::size_t kPages = (std::size_t{kIndexMask} + 1) / kPageSize;
    static constexpr entity kTombstone = null;

    entity entry_of(entity e) const {
        const std::uint32_t index = to_index(e);
        return table_[index / kPageSize][index % kPageSize];
    }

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
            table_[page] = sparse_[page].get();
        }
        return sparse_[page][index % kPageSize];
    }

    // sparse_ owns the pages written; table_ reads them, or the tombstones.
    std::vector<std::unique_ptr<entity[]>> sparse_;
    std::array<const entity*, kPages> table_;
    std::vector<entity> packed_;
};

}  // namespace Tumbra::ecs
