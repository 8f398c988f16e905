#pragma once

#include <pybind11/pybind11.h>

#include <functional>
#include <memory>
#include <utility>

// What a Python object of the clip-animation classes holds: a value of its
// own, or a view of a value that something else keeps (a clip's animation,
// a target in it). A view finds its value again through its owner at every
// use, so that it never outlives what it points into: once the value is
// gone, a use throws. A view of a part of a held value (a target's
// channels) keeps the value it was taken from alive.

namespace Tumbra::Bindings {

/// A map's key and element types, for the container classes.
template <typename T>
struct MapTypes {};

template <typename T>
requires requires {
    typename T::key_type;
    typename T::mapped_type;
}
struct MapTypes<T> {
    using key_type = typename T::key_type;
    using mapped_type = typename T::mapped_type;
};

template <typename T>
class Held : public MapTypes<T> {
public:
    /// Finds a view's value; throws std::runtime_error once it is gone.
    using Reach = std::function<T&()>;

    Held() : Held(T{}) {}
    /// A value of its own.
    explicit Held(T value)
        : reach_([own = std::make_shared<T>(std::move(value))]() -> T& { return *own; }) {}
    /// A view of the value `reach` finds.
    static Held view(Reach reach) { return Held(ViewOf{}, std::move(reach)); }

    /// A copy is a value of its own, whatever it is a copy of.
    Held(const Held& other) : Held(T(other.get())) {}
    Held& operator=(const Held& other) {
        if (this != &other) *this = Held(other);
        return *this;
    }
    Held(Held&&) noexcept = default;
    Held& operator=(Held&&) noexcept = default;

    T& get() const { return reach_(); }

    /// A view of the part `select` takes of this value, reached through it;
    /// throws at once when the value is gone.
    template <typename Part, typename Select>
    Held<Part> part(Select select) const {
        (void)select(get());
        return Held<Part>::view([reach = reach_, select]() -> Part& { return select(reach()); });
    }

    // The map operations the container classes use, on the value.
    auto begin() const { return get().begin(); }
    auto end() const { return get().end(); }
    auto size() const { return get().size(); }
    bool empty() const { return get().empty(); }
    void clear() const { get().clear(); }
    template <typename K>
    auto find(const K& key) const {
        return get().find(key);
    }
    template <typename K>
    bool contains(const K& key) const {
        return get().contains(key);
    }
    template <typename It>
    void erase(It at) const {
        get().erase(at);
    }
    template <typename K, typename V>
    void insert_or_assign(const K& key, V&& value) const {
        get().insert_or_assign(key, std::forward<V>(value));
    }

private:
    struct ViewOf {};
    Held(ViewOf, Reach reach) : reach_(std::move(reach)) {}

    Reach reach_;
};

/// A copy of what the Python object `source` holds, when it is a Held<T> or
/// converts implicitly to one (a dict to a map class).
template <typename T>
bool loadHeld(pybind11::handle source, bool convert, T& value) {
    pybind11::detail::make_caster<Held<T>> held;
    if (!held.load(source, convert)) return false;
    value = pybind11::detail::cast_op<Held<T>&>(held).get();
    return true;
}

/// A Python object of a copy of `value`, its own.
template <typename T>
pybind11::handle castHeld(const T& value) {
    return pybind11::cast(Held<T>(value)).release();
}

}  // namespace Tumbra::Bindings

/// Makes T convert by value through the class of Held<T>, named `Name` in
/// signatures: a C++ value becomes an object of its own, an object (or what
/// converts to one) gives a copy of what it holds. At global scope, in one
/// header seen by every file that converts T.
#define TUMBRA_HELD_CASTER(T, Name)                                                                \
    namespace pybind11::detail {                                                                   \
    template <>                                                                                    \
    struct type_caster<T> {                                                                        \
        PYBIND11_TYPE_CASTER(T, const_name(Name));                                                 \
        bool load(handle source, bool convert) {                                                   \
            return ::Tumbra::Bindings::loadHeld(source, convert, value);                           \
        }                                                                                          \
        static handle cast(const T& source, return_value_policy, handle) {                         \
            return ::Tumbra::Bindings::castHeld(source);                                           \
        }                                                                                          \
    };                                                                                             \
    }
