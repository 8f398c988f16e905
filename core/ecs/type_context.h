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
/// reverse order of creation. An object's destructor may find, make and erase
/// the others: it runs once its own object is out of the context.
class context {
public:
    context() = default;
    context(const context&) = delete;
    context& operator=(const context&) = delete;

    ~context() {
        while (!order_.empty()) {
            const std::unique_ptr<holder_base> last = std::move(order_.back());
            order_.pop_back();
            by_type_[last->id] = nullptr;
        }
    }

    /// Creates the object of type T from args (braces for aggregates); throws if one exists.
    template <typename T, typename... Args>
    T& emplace(Args&&... args) {
        const std::size_t id = type_index<T>();
        if (find<T>()) fail("emplace of a context object that exists already", type_name<T>());
        auto entry = std::make_unique<holder<T>>(id, std::forward<Args>(args)...);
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
        const auto found = std::find_if(
            order_.begin(), order_.end(),
            [entry](const std::unique_ptr<holder_base>& e) { return e.get() == entry; });
        const std::unique_ptr<holder_base> owned = std::move(*found);
        order_.erase(found);
        return true;
    }

    /// The number of objects.
    std::size_t size() const { return order_.size(); }

private:
    struct holder_base {
        explicit holder_base(std::size_t type) : id(type) {}
        virtual ~holder_base() = default;
        std::size_t id;  ///< type_index of the object's type
    };

    template <typename T>
    struct holder final : holder_base {
        template <typename... Args>
        explicit holder(std::size_t type, Args&&... args)
            : holder_base(type), value(make_value<T>(std::forward<Args>(args)...)) {}

        T value;
    };

    std::vector<holder_base*> by_type_;
    std::vector<std::unique_ptr<holder_base>> order_;
};

}  // namespace Tumbra::ecs
