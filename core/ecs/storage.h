#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "core/ecs/entity.h"
#include "core/ecs/error.h"
#include "core/ecs/make_value.h"
#include "core/ecs/signal.h"
#include "core/ecs/sparse_set.h"
#include "core/ecs/type_info.h"
#include "core/ecs/value_pages.h"

namespace Tumbra::ecs {

class registry;

/// The signal of a storage: called with the registry and the entity.
using storage_signal = sigh<void(registry&, entity)>;
using storage_sink = sink<void(registry&, entity)>;

// Where NDEBUG is set, storage::get trusts its caller.
#ifdef NDEBUG
#define TUMBRA_ECS_TRUSTED_GET 1
#else
#define TUMBRA_ECS_TRUSTED_GET 0
#endif

/// Empty types are tags: they are stored as entities only.
template <typename T>
inline constexpr bool is_tag_v = std::is_empty_v<T>;

/// The storage of one component type: the entities in a sparse set and, for
/// types that are not tags, their values in a packed array in the same order.
/// Construct signals fire after a component is added, update signals after it
/// is patched or replaced, destroy signals before it is removed.
template <typename T>
class storage final : public sparse_set {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "components are plain value types");
    static_assert(std::is_move_constructible_v<T> && std::is_move_assignable_v<T>,
                  "components must be movable: removal moves the last component into the gap");

public:
    explicit storage(registry& owner) : owner_(&owner) {}

    /// Adds a component built from args (braces for aggregates); throws if e has one.
    template <typename... Args>
    decltype(auto) emplace(entity e, Args&&... args) {
        if (contains(e)) fail("emplace of a component the entity already has", type_name<T>(), e);
        if constexpr (is_tag_v<T>) {
            push(e);
            construct_.publish(*owner_, e);
        } else {
            T& value = values_.emplace_back(std::forward<Args>(args)...);
            try {
                push(e);
            } catch (...) {
                values_.pop_back();
                throw;
            }
            construct_.publish(*owner_, e);
            return value;
        }
    }

    /// The component of e, which must have one (this version): a build with
    /// NDEBUG loads the position and the value only; others throw as
    /// get_checked does.
    T& get(entity e) {
        static_assert(!is_tag_v<T>, "a tag has no value to get; test it with all_of");
        if constexpr (TUMBRA_ECS_TRUSTED_GET)
            return values_[index(e)];
        else
            return get_checked(e);
    }

    const T& get(entity e) const { return const_cast<storage*>(this)->get(e); }

    /// The component of e; throws in every build if e has none (or is not this version).
    T& get_checked(entity e) {
        static_assert(!is_tag_v<T>, "a tag has no value to get; test it with all_of");
        const std::size_t pos = find(e);
        if (pos == npos) fail("get of a component the entity does not have", type_name<T>(), e);
        return values_[pos];
    }

    const T& get_checked(entity e) const { return const_cast<storage*>(this)->get_checked(e); }

    T* try_get(entity e) {
        static_assert(!is_tag_v<T>, "a tag has no value to get; test it with all_of");
        const std::size_t pos = find(e);
        return pos == npos ? nullptr : &values_[pos];
    }

    /// The value at a packed position, in the order of data().
    T& value_at(std::size_t pos) { return values_[pos]; }
    const T& value_at(std::size_t pos) const { return values_[pos]; }

    /// Calls every function with the component, then fires the update signal; throws if e has none.
    template <typename... Funcs>
    decltype(auto) patch(entity e, Funcs&&... funcs) {
        if (!contains(e)) fail("patch of a component the entity does not have", type_name<T>(), e);
        if constexpr (is_tag_v<T>) {
            (std::forward<Funcs>(funcs)(), ...);
            update_.publish(*owner_, e);
        } else {
            T& value = values_[find(e)];
            (std::forward<Funcs>(funcs)(value), ...);
            update_.publish(*owner_, e);
            return value;
        }
    }

    /// Replaces the component with one built from args, then fires the update signal.
    template <typename... Args>
    decltype(auto) replace(entity e, Args&&... args) {
        if constexpr (is_tag_v<T>)
            return patch(e);
        else
            return patch(e, [&](T& value) { value = make_value<T>(std::forward<Args>(args)...); });
    }

    /// Removes the component of e; throws if e has none.
    void erase(entity e) {
        if (!remove(e)) fail("erase of a component the entity does not have", type_name<T>(), e);
    }

    bool remove(entity e) override {
        std::size_t pos = find(e);
        if (pos == npos) return false;
        if (destroy_.publish(*owner_, e)) {
            // A destroy handler may have removed it already, or moved it.
            pos = find(e);
            if (pos == npos) return true;
        }
        if constexpr (!is_tag_v<T>) {
            const std::size_t last = size() - 1;
            if (pos != last) values_[pos] = std::move(values_[last]);
            values_.pop_back();
        }
        swap_and_pop(pos, e);
        return true;
    }

    void clear() override {
        while (!empty()) remove(at(size() - 1));
    }

    storage_sink on_construct() { return storage_sink{construct_}; }
    storage_sink on_update() { return storage_sink{update_}; }
    storage_sink on_destroy() { return storage_sink{destroy_}; }

    /// Calls func(entity, T&) or func(T&) (func(entity) or func() for tags) for
    /// every component, newest first. Removing the visited entity is safe.
    template <typename Func>
    void each(Func func) {
        // A callback that changes the size ends the run of the page: the walk
        // goes on from the visited position, or from the new end when the
        // callback removed more than the visited entity (a walk that leaves
        // a page goes on on the page of its new position). A callback that
        // cannot change the size leaves one test that the compiler drops.
        for (std::size_t pos = size(); pos; pos = std::min(pos, size())) {
            const std::size_t known = size();
            if constexpr (is_tag_v<T>) {
                do {
                    --pos;
                    call(func, at(pos));
                } while (pos && size() == known);
            } else {
                // One run over the page that holds pos - 1, down to its first value.
                const std::size_t first = (pos - 1) & ~value_pages<T>::kPageMask;
                T* value = values_.page_of(pos - 1) + (pos - first);
                do {
                    --pos;
                    call(func, at(pos), *--value);
                } while (pos > first && size() == known);
            }
        }
    }

private:
    template <typename Func, typename... Value>
    static void call(Func& func, entity e, Value&... value) {
        if constexpr (std::is_invocable_v<Func&, entity, Value&...>)
            func(e, value...);
        else
            func(value...);
    }

    struct no_values {};

    registry* owner_;
    [[no_unique_address]] std::conditional_t<is_tag_v<T>, no_values, value_pages<T>> values_;
    storage_signal construct_;
    storage_signal update_;
    storage_signal destroy_;
};

}  // namespace Tumbra::ecs
