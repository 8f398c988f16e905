#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ecs/entity.h"

namespace Tumbra {

/// Values by the entity they belong to (a marker, piece, constraint,
/// character or cluster), one vector of (entity, value) pairs ordered by
/// entity. The queries are those of std::unordered_map; iteration runs by
/// ascending entity, so a sample written marker by marker in entity order
/// appends, and readers walking the markers in order read memory in order.
///
/// A value with shared storage: a copy shares the vector with its source
/// until either is changed, and the change first copies it. Copying a
/// sample, as filling gaps of a buffer does, costs a reference count per
/// map; each copy stays independent of the others.
///
/// Any non-const access counts as a change, and a change makes pointers,
/// references and iterators into the map invalid. Keys must not be changed
/// through an iterator. Host thread only.
template <typename T>
class TmEntityMap {
public:
    using key_type = ecs::entity;
    using mapped_type = T;
    using value_type = std::pair<ecs::entity, T>;
    using iterator = value_type*;
    using const_iterator = const value_type*;
    using size_type = std::size_t;

    // Reading.

    size_type size() const { return storage_ ? storage_->entries.size() : 0; }
    bool empty() const { return size() == 0; }

    const_iterator begin() const { return storage_ ? storage_->entries.data() : nullptr; }
    const_iterator end() const { return begin() + size(); }
    iterator begin() { return empty() ? nullptr : own().entries.data(); }
    iterator end() { return begin() + size(); }

    const_iterator find(ecs::entity entity) const {
        const std::size_t at = position(entity);
        return at != size() && storage_->keys[at] == key(entity) ? begin() + at : end();
    }
    iterator find(ecs::entity entity) {
        const std::size_t at = position(entity);
        return at != size() && storage_->keys[at] == key(entity) ? begin() + at : end();
    }
    bool contains(ecs::entity entity) const { return find(entity) != end(); }
    size_type count(ecs::entity entity) const { return contains(entity) ? 1 : 0; }

    /// The value of an entity; std::out_of_range when there is none.
    const T& at(ecs::entity entity) const {
        const const_iterator found = find(entity);
        if (found == end()) throw std::out_of_range("TmEntityMap::at: no value for the entity");
        return found->second;
    }
    T& at(ecs::entity entity) {
        (void)std::as_const(*this).at(entity);
        return find(entity)->second;
    }

    // Writing.

    /// The value of an entity, made from T{} when there is none.
    T& operator[](ecs::entity entity) { return emplace(entity).first->second; }

    /// Adds a value made from the arguments unless the entity has one;
    /// the entry and whether it was added. Entries added in entity order
    /// append.
    template <typename... Args>
    std::pair<iterator, bool> emplace(ecs::entity entity, Args&&... args) {
        Storage& storage = own();
        const std::size_t at = storage.keys.empty() || storage.keys.back() < key(entity)
                                   ? storage.keys.size()
                                   : position(entity);
        if (at != storage.keys.size() && storage.keys[at] == key(entity))
            return {&storage.entries[at], false};
        storage.entries.emplace(storage.entries.begin() + std::ptrdiff_t(at),
                                std::piecewise_construct, std::forward_as_tuple(entity),
                                std::forward_as_tuple(std::forward<Args>(args)...));
        storage.keys.insert(storage.keys.begin() + std::ptrdiff_t(at), key(entity));
        return {&storage.entries[at], true};
    }

    /// Sets the value of an entity, adding it when there is none.
    template <typename V>
    std::pair<iterator, bool> insert_or_assign(ecs::entity entity, V&& value) {
        auto result = emplace(entity);
        result.first->second = std::forward<V>(value);
        return result;
    }

    /// Removes the value of an entity; the number removed (0 or 1).
    size_type erase(ecs::entity entity) {
        if (!contains(entity)) return 0;
        const auto at = std::ptrdiff_t(position(entity));
        Storage& storage = own();
        storage.entries.erase(storage.entries.begin() + at);
        storage.keys.erase(storage.keys.begin() + at);
        return 1;
    }

    /// Drops every value (copies that share the storage keep theirs).
    void clear() { storage_.reset(); }

    /// Holds the values of `other` in storage of its own, reusing the room of
    /// the storage it owns alone (a map that shares its storage, or has none,
    /// gets new storage).
    void assignCopy(const TmEntityMap& other) {
        if (!storage_ || storage_.use_count() > 1) {
            storage_ = other.storage_ ? std::make_shared<Storage>(*other.storage_) : nullptr;
        } else if (other.storage_) {
            storage_->keys = other.storage_->keys;
            storage_->entries = other.storage_->entries;
        } else {
            storage_->keys.clear();
            storage_->entries.clear();
        }
    }

    /// Makes room for `count` values.
    void reserve(size_type count) {
        Storage& storage = own();
        storage.keys.reserve(count);
        storage.entries.reserve(count);
    }

private:
    /// The entries, and their keys apart for the search.
    struct Storage {
        std::vector<std::uint32_t> keys;
        std::vector<value_type> entries;
    };

    static std::uint32_t key(ecs::entity entity) { return ecs::to_integral(entity); }

    /// The index of the first entry not below the entity: a binary search
    /// without branches on the keys.
    std::size_t position(ecs::entity entity) const {
        if (empty()) return 0;
        const std::uint32_t wanted = key(entity);
        const std::uint32_t* base = storage_->keys.data();
        for (std::size_t n = storage_->keys.size(); n > 1;) {
            const std::size_t half = n / 2;
            base = base[half] < wanted ? base + half : base;
            n -= half;
        }
        return std::size_t(base - storage_->keys.data()) + (*base < wanted ? 1 : 0);
    }

    /// The storage, this map's own: made when there is none, copied when
    /// shared.
    Storage& own() {
        if (!storage_)
            storage_ = std::make_shared<Storage>();
        else if (storage_.use_count() > 1)
            storage_ = std::make_shared<Storage>(*storage_);
        return *storage_;
    }

    std::shared_ptr<Storage> storage_;
};

/// Gives the entity the value unless it holds one that `same` finds equal,
/// so that a map none of whose values changed keeps sharing its storage.
template <typename T, typename Same>
void assignChanged(TmEntityMap<T>& map, ecs::entity entity, T value, Same same) {
    const TmEntityMap<T>& reading = map;
    const auto found = reading.find(entity);
    if (found == reading.end() || !same(found->second, value)) map[entity] = std::move(value);
}

}  // namespace Tumbra
