#pragma once

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ecs/entity.h"
#include "core/ecs/error.h"
#include "core/ecs/storage.h"
#include "core/ecs/type_context.h"
#include "core/ecs/type_info.h"
#include "core/ecs/view.h"

namespace Tumbra::ecs {

/// Entities, their components (one storage per type, created on first use)
/// and the context. Released indices are reused last released first, with
/// the version raised by one; a released slot holds the next free index and
/// the version its next entity will get. Misuse throws std::logic_error.
class registry {
public:
    registry() = default;
    registry(const registry&) = delete;
    registry& operator=(const registry&) = delete;

    /// Destroys the storages in reverse order of creation, without signals.
    ~registry() {
        while (!order_.empty()) order_.pop_back();
    }

    // Entities.

    entity create() {
        if (to_index(free_list_) != kIndexMask) {
            const std::uint32_t index = to_index(free_list_);
            const entity slot = entities_[index];
            free_list_ = make_entity(to_index(slot), 0);
            return entities_[index] = make_entity(index, to_version(slot));
        }
        if (entities_.size() >= kIndexMask)
            fail("create beyond the largest entity index", "entity");
        const auto index = static_cast<std::uint32_t>(entities_.size());
        return entities_.emplace_back(make_entity(index, 0));
    }

    /// True when e's index is in use by exactly this version.
    bool valid(entity e) const {
        const std::uint32_t index = to_index(e);
        return index < entities_.size() && entities_[index] == e;
    }

    /// Removes e from every storage (destroy signals fire), then releases its index.
    void destroy(entity e) {
        check_valid(e, "destroy of an entity that is not alive");
        for (std::size_t pos = order_.size(); pos; --pos) order_[pos - 1]->remove(e);
        check_valid(e, "destroy of an entity that a destroy handler destroyed");
        const std::uint32_t index = to_index(e);
        entities_[index] = make_entity(to_index(free_list_), to_version(e) + 1);
        free_list_ = make_entity(index, 0);
    }

    /// The number of identifiers handed out, alive or released.
    std::size_t size() const { return entities_.size(); }

    /// The length of the list of released identifiers.
    std::size_t released() const {
        std::size_t count = 0;
        for (std::uint32_t index = to_index(free_list_); index != kIndexMask;
             index = to_index(entities_[index]))
            ++count;
        return count;
    }

    std::size_t alive() const { return size() - released(); }

    /// Calls func(entity) for every live entity in descending order of index;
    /// the walk may destroy entities, the visited one or others.
    template <typename Func>
    void each(Func func) const {
        for (std::size_t pos = entities_.size(); pos; --pos) {
            if (pos > entities_.size()) pos = entities_.size();
            const entity e = entities_[pos - 1];
            if (to_index(e) == pos - 1) func(e);
        }
    }

    /// Destroys every component (destroy signals fire) and releases every entity,
    /// highest index first so that the next entities reuse the lowest indices.
    /// The context stays.
    void clear() {
        for (std::size_t pos = order_.size(); pos; --pos) order_[pos - 1]->clear();
        each([this](entity e) { destroy(e); });
    }

    // Components.

    template <typename T>
    ecs::storage<T>& storage() {
        const std::size_t id = type_index<T>();
        if (id < pools_.size() && pools_[id]) [[likely]]
            return *static_cast<ecs::storage<T>*>(pools_[id]);
        return add_storage<T>(id);
    }

    /// The storage of T, or null when no component of T was ever used.
    template <typename T>
    const ecs::storage<T>* find_storage() const {
        const std::size_t id = type_index<T>();
        return id < pools_.size() ? static_cast<const ecs::storage<T>*>(pools_[id]) : nullptr;
    }

    /// Adds a T built from args to e; throws if e is not alive or has a T already.
    template <typename T, typename... Args>
    decltype(auto) emplace(entity e, Args&&... args) {
        check_valid(e, "emplace on an entity that is not alive");
        return storage<T>().emplace(e, std::forward<Args>(args)...);
    }

    /// Replaces e's T (update signal) or adds one (construct signal).
    template <typename T, typename... Args>
    decltype(auto) emplace_or_replace(entity e, Args&&... args) {
        check_valid(e, "emplace_or_replace on an entity that is not alive");
        auto& pool = storage<T>();
        if (pool.contains(e)) return pool.replace(e, std::forward<Args>(args)...);
        return pool.emplace(e, std::forward<Args>(args)...);
    }

    /// Replaces e's T with one built from args; throws if e has no T.
    template <typename T, typename... Args>
    decltype(auto) replace(entity e, Args&&... args) {
        return storage<T>().replace(e, std::forward<Args>(args)...);
    }

    /// Calls every function with e's T, then fires the update signal; throws if e has no T.
    template <typename T, typename... Funcs>
    decltype(auto) patch(entity e, Funcs&&... funcs) {
        return storage<T>().patch(e, std::forward<Funcs>(funcs)...);
    }

    /// e's components: a reference for one type, a tuple of references for
    /// several; throws if one is missing or e is not this version.
    template <typename... T>
    decltype(auto) get(entity e) {
        static_assert(sizeof...(T) > 0);
        if constexpr (sizeof...(T) == 1)
            return (get_ref<T>(e), ...);
        else
            return std::forward_as_tuple(get_ref<T>(e)...);
    }

    template <typename... T>
    decltype(auto) get(entity e) const {
        static_assert(sizeof...(T) > 0);
        if constexpr (sizeof...(T) == 1)
            return (get_const<T>(e), ...);
        else
            return std::forward_as_tuple(get_const<T>(e)...);
    }

    /// e's T, or null.
    template <typename T>
    T* try_get(entity e) {
        return storage<std::remove_const_t<T>>().try_get(e);
    }

    template <typename T>
    const T* try_get(entity e) const {
        const ecs::storage<std::remove_const_t<T>>* pool = find_storage<std::remove_const_t<T>>();
        return pool ? const_cast<ecs::storage<std::remove_const_t<T>>*>(pool)->try_get(e) : nullptr;
    }

    /// True when e (this version) has every one of T.
    template <typename... T>
    bool all_of(entity e) const {
        return (has<T>(e) && ...);
    }

    /// True when e (this version) has at least one of T.
    template <typename... T>
    bool any_of(entity e) const {
        return (has<T>(e) || ...);
    }

    /// Removes those of T that e has; returns how many were removed.
    template <typename... T>
    std::size_t remove(entity e) {
        return (std::size_t{0} + ... + static_cast<std::size_t>(storage<T>().remove(e)));
    }

    /// Removes every one of T from e; throws if e lacks one.
    template <typename... T>
    void erase(entity e) {
        (storage<T>().erase(e), ...);
    }

    /// Removes every component of the given types from every entity.
    template <typename T, typename... Rest>
    void clear() {
        storage<T>().clear();
        (storage<Rest>().clear(), ...);
    }

    template <typename T>
    storage_sink on_construct() {
        return storage<T>().on_construct();
    }

    template <typename T>
    storage_sink on_update() {
        return storage<T>().on_update();
    }

    template <typename T>
    storage_sink on_destroy() {
        return storage<T>().on_destroy();
    }

    /// The entities with every Get component and none of Exclude.
    template <typename... Get, typename... Exclude>
    basic_view<get_t<Get...>, exclude_t<Exclude...>> view(exclude_t<Exclude...> = {}) {
        return {storage<std::remove_const_t<Get>>()..., storage<Exclude>()...};
    }

    // Context.

    context& ctx() { return ctx_; }
    const context& ctx() const { return ctx_; }

private:
    template <typename T>
    bool has(entity e) const {
        const ecs::storage<T>* pool = find_storage<T>();
        return pool && pool->contains(e);
    }

    // A const T reads the storage of T.
    template <typename T>
    T& get_ref(entity e) {
        return storage<std::remove_const_t<T>>().get_checked(e);
    }

    template <typename T>
    const T& get_const(entity e) const {
        const ecs::storage<std::remove_const_t<T>>* pool = find_storage<std::remove_const_t<T>>();
        if (!pool) fail("get of a component the entity does not have", type_name<T>(), e);
        return pool->get_checked(e);
    }

    void check_valid(entity e, std::string_view what) const {
        if (!valid(e)) fail(what, "entity", e);
    }

    // Out of line, so that storage<T>() stays small enough to inline.
    template <typename T>
    [[gnu::noinline]] ecs::storage<T>& add_storage(std::size_t id) {
        auto pool = std::make_unique<ecs::storage<T>>(*this);
        ecs::storage<T>& result = *pool;
        if (pools_.size() <= id) pools_.resize(id + 1, nullptr);
        order_.push_back(std::move(pool));
        pools_[id] = &result;
        return result;
    }

    std::vector<entity> entities_;
    entity free_list_ = null;
    std::vector<sparse_set*> pools_;
    std::vector<std::unique_ptr<sparse_set>> order_;
    context ctx_;
};

}  // namespace Tumbra::ecs
