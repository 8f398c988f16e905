#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// The field tables of the components. Each component states its fields once,
// in a table beside its struct: the name the scene file and scripts use, the
// member pointer, the unit, the range its readers keep it in, and whether it
// is read-only or left out of the scene file. The scene writer, the tests
// and the bindings walk a component through its table instead of listing
// its fields again.
//
// A table for a new component goes into the component's header, after the
// struct:
//
//     template <>
//     struct TmFieldTable<TmCameraComponent> {
//         static constexpr std::tuple kFields{
//             TmComponentField("fieldOfView", &TmCameraComponent::fieldOfView)
//                 .inUnit("rad")
//                 .between(0.01, 3.1),
//             TmComponentField("target", &TmCameraComponent::target).readOnly(),
//             TmComponentField("cache", &TmCameraComponent::cache).unsaved(),
//         };
//     };
//
// - A field's name is the member's own name. The tests check that, each
//   name once, and each range of a writable field against its default, for
//   every written component and for every component listed in
//   tests/core/components/field_table_test.cpp (the scene layer's in
//   tests/scene/field_tables_test.cpp): add a new component there.
// - The fields the scene file writes stand first, in the order it writes
//   them; the fields it leaves out follow, marked unsaved().
// - Units and ranges are those the component's doc lines give; leave them out
//   where none is known.
// - An enumeration is a scoped enum with a fixed underlying type; its names
//   go beside it (core/components/enum_names.h).
// - Reserved words stay out of the table; a tag without fields has an empty one.
// To write the component into the scene file, give it a key in the scene
// writer's list (scene/serialise/written_components.h); the writer takes
// everything else from the table.

/// What a field allows beyond being read and written by scripts and saved.
enum class TmFieldFlags : std::uint8_t {
    kNone = 0,
    kReadOnly = 1 << 0,  ///< computed by the library: scripts and the interface only read it
    kUnsaved = 1 << 1,   ///< left out of the scene file
};

constexpr TmFieldFlags operator|(TmFieldFlags a, TmFieldFlags b) {
    return TmFieldFlags(std::uint8_t(a) | std::uint8_t(b));
}

constexpr bool any(TmFieldFlags flags, TmFieldFlags of) {
    return (std::uint8_t(flags) & std::uint8_t(of)) != 0;
}

/// The closed range a field's readers keep it in, per component for vectors;
/// unbounded unless a doc line gives a bound.
struct TmFieldRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();

    constexpr bool bounded() const {
        return min != -std::numeric_limits<double>::infinity() ||
               max != std::numeric_limits<double>::infinity();
    }
};

/// One field of the component C, of type T.
template <typename C, typename T>
struct TmComponentField {
    using Component = C;
    using Value = T;

    std::string_view name;
    T C::*member;
    std::string_view unit;  ///< empty when unitless or unknown
    TmFieldRange range;
    TmFieldFlags flags = TmFieldFlags::kNone;

    constexpr TmComponentField(std::string_view fieldName, T C::*pointer)
        : name(fieldName), member(pointer) {}

    constexpr TmComponentField inUnit(std::string_view text) const {
        TmComponentField field = *this;
        field.unit = text;
        return field;
    }
    constexpr TmComponentField between(double min, double max) const {
        TmComponentField field = *this;
        field.range = {min, max};
        return field;
    }
    constexpr TmComponentField atLeast(double min) const { return between(min, range.max); }
    constexpr TmComponentField atMost(double max) const { return between(range.min, max); }
    constexpr TmComponentField readOnly() const { return with(TmFieldFlags::kReadOnly); }
    constexpr TmComponentField unsaved() const { return with(TmFieldFlags::kUnsaved); }

    constexpr bool isReadOnly() const { return any(flags, TmFieldFlags::kReadOnly); }
    constexpr bool isSaved() const { return !any(flags, TmFieldFlags::kUnsaved); }

private:
    constexpr TmComponentField with(TmFieldFlags flag) const {
        TmComponentField field = *this;
        field.flags = field.flags | flag;
        return field;
    }
};

/// The field table of a component: specialise it with a `static constexpr
/// std::tuple kFields{...}` of TmComponentField entries of that component.
template <typename C>
struct TmFieldTable;

template <typename C>
concept TmHasFieldTable = requires {
    std::tuple_size<decltype(TmFieldTable<C>::kFields)>::value;
};

namespace Tumbra::FieldTable {

/// The number of fields in C's table.
template <TmHasFieldTable C>
inline constexpr std::size_t count =
    std::tuple_size_v<std::remove_cv_t<decltype(TmFieldTable<C>::kFields)>>;

/// Calls visit(field) for every field of C's table, in table order.
template <TmHasFieldTable C, typename Visit>
constexpr void forEach(Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, TmFieldTable<C>::kFields);
}

/// Calls visit(field) with the field of C's table named `name`; false when
/// the table has none.
template <TmHasFieldTable C, typename Visit>
constexpr bool find(std::string_view name, Visit&& visit) {
    bool found = false;
    forEach<C>([&](const auto& field) {
        if (found || field.name != name) return;
        found = true;
        visit(field);
    });
    return found;
}

namespace detail {

template <typename M>
struct MemberOf;

template <typename C, typename T>
struct MemberOf<T C::*> {
    using Component = C;
};

template <typename C, typename T, typename U>
constexpr bool same(T C::*a, U C::*b) {
    if constexpr (std::is_same_v<T, U>)
        return a == b;
    else
        return false;
}

template <auto Member, std::size_t... I>
constexpr std::size_t indexOf(std::index_sequence<I...>) {
    using C = typename MemberOf<decltype(Member)>::Component;
    std::size_t index = sizeof...(I);
    ((index = index == sizeof...(I) && same(std::get<I>(TmFieldTable<C>::kFields).member, Member)
                  ? I
                  : index),
     ...);
    return index;
}

}  // namespace detail

/// The entry of C's table for the member pointer `Member` (&C::name); a
/// member without an entry does not compile.
template <auto Member>
constexpr const auto& fieldOf() {
    using C = typename detail::MemberOf<decltype(Member)>::Component;
    constexpr std::size_t index = detail::indexOf<Member>(std::make_index_sequence<count<C>>{});
    static_assert(index < count<C>, "the member has no entry in its component's field table");
    return std::get<index>(TmFieldTable<C>::kFields);
}

}  // namespace Tumbra::FieldTable
