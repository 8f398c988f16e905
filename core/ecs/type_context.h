#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ecs/error.h"
#include "core/ecs/make_value.h"
#include "core/ecs/type_info.h"

namespace Tumbra::ecs {

/// Process-wide objects, one per type, found by type. Objects are destroyed in
/// reverse order of creation.
class context {
public:
    context() = default;
    context(const context&) = delete;
    context& operator=(const context&) = delete;

    ~context() {
        while (!order_.empty()) order_.pop_back();
    }

    /// Creates the object of type T from args (braces for aggregates); throws if one exists.
    template <typename T, typename... Args>
    T& emplace(Args&&... args) {
        const std::size_t id = type_index<T>();
        if (find<T>()) fail("emplace of a context object that exists already", type_name<T>());
        auto entry = std::make_unique<holder<T>>(std::forward<Args>(args)...);
        T& value = entry->value;
        if (by_type_.size() <= id) by_type_.resize(id + 1, nullptr);
        order_.push_back(std::move(entry));
        by_type_[id] = order_.back().get();
        return value;
    }

    /// The object of type T; throws if there is none.
    template <typename T>
    T& get() const {
        T* value = find<T>();
        if (!value) fail("get of a missing context object", type_name<T>());
        return *value;
    }

    /// The object of type T, or null.
    template <typename T>
    T* find() const {
        const std::size_t id = type_index<T>();
        if (id >= by_type_.size() || !by_type_[id]) return nullptr;
        return &static_cast<holder<T>*>(by_type_[id])->value;
    }

    template <typename T>
    bool contains() const {
        return find<T>() != nullptr;
    }

    /// Destroys the object of type T; false if there was none.
    template <typename T>
    bool erase() {
        const std::size_t id = type_index<T>();
        if (id >= by_type_.size() || !by_type_[id]) return false;
        holder_base* entry = std::exchange(by_type_[id], nullptr);
        std::erase_if(order_,
                      [entry](const std::unique_ptr<holder_base>& e) { return e.get() == entry; });
        return true;
    }

    /// The number of objects.
    std::size_t size() const { return order_.size(); }

private:
    struct holder_base {
        virtual ~holder_base() = default;
    };

    template <typename T>
    struct holder final : holder_base {
        template <typename... Args>
        explicit holder(Args&&... args) : value(make_value<T>(std::forward<Args>(args)...)) {}

        T value;
    };

    std::vector<holder_base*> by_type_;
    std::vector<std::unique_ptr<holder_base>> order_;
};

}  // namespace Tumbra::ecs
