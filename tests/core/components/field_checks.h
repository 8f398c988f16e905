#pragma once

#include <gtest/gtest.h>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/bounding_box.h"
#include "core/shared/color.h"
#include "core/shared/euler_rotation.h"

// Checks that walk a component through its field table: printing a field,
// comparing two components field by field, giving every field a value of
// its own, and the table's own consistency.
namespace FieldChecks {

using namespace Tumbra;

template <typename T>
concept GlmValue = requires(const T& v) {
    T::length();
    v[0];
};

template <typename T>
concept Map = requires {
    typename T::key_type;
    typename T::mapped_type;
};

/// A struct of its own, such as a list's element: compared whole, not field
/// by field.
template <typename T>
concept Record = std::is_class_v<T> && !GlmValue<T> && !std::ranges::range<T>;

template <typename T>
concept GlmNumbers = GlmValue<T> && std::is_arithmetic_v<std::remove_cvref_t<decltype(T{}[0])>>;

/// The value as text for failure messages.
template <typename T>
std::string describe(const T& value) {
    std::ostringstream out;
    out.precision(17);
    if constexpr (std::is_same_v<T, bool>) {
        out << (value ? "true" : "false");
    } else if constexpr (std::is_same_v<T, ecs::entity>) {
        out << "entity " << ecs::to_integral(value);
    } else if constexpr (TmNamedEnum<T>) {
        out << EnumNames::name(value) << " (" << +std::underlying_type_t<T>(value) << ")";
    } else if constexpr (std::is_enum_v<T>) {
        out << +std::underlying_type_t<T>(value);
    } else if constexpr (std::is_pointer_v<T>) {
        out << static_cast<const void*>(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        out << +value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        out << '"' << value << '"';
    } else if constexpr (std::is_same_v<T, TmColor>) {
        out << "rgba(" << value.r << ", " << value.g << ", " << value.b << ", " << value.a << ")";
    } else if constexpr (std::is_same_v<T, TmEulerRotation>) {
        out << "euler(" << value.x << ", " << value.y << ", " << value.z << ")";
    } else if constexpr (std::is_same_v<T, TmBoundingBox>) {
        out << "box(" << describe(value.minPos) << ", " << describe(value.maxPos) << ")";
    } else if constexpr (requires {
                             value.position;
                             value.force;
                         }) {
        out << "point(" << describe(value.position) << ", " << describe(value.force) << ")";
    } else if constexpr (Map<T>) {
        out << "{";
        bool first = true;
        for (const auto& [key, mapped] : value) {
            out << (first ? "" : ", ") << describe(key) << ": " << describe(mapped);
            first = false;
        }
        out << "}";
    } else if constexpr (Record<T>) {
        out << "{...}";
    } else if constexpr (GlmValue<T>) {
        out << "(";
        for (int i = 0; i < T::length(); ++i) out << (i ? ", " : "") << describe(value[i]);
        out << ")";
    } else {
        out << "[";
        bool first = true;
        for (const auto& element : value) {
            out << (first ? "" : ", ") << describe(element);
            first = false;
        }
        out << "]";
    }
    return out.str();
}

/// A value of type T that depends on `seed` only: distinct seeds give
/// distinct values, apart from bools (the seed's parity) and integers
/// (small values, -1 to 7 when signed, so that enumerations get named ones).
template <typename T>
T distinct(std::size_t seed) {
    if constexpr (std::is_same_v<T, bool>) {
        return seed % 2 == 1;
    } else if constexpr (std::is_same_v<T, ecs::entity>) {
        return ecs::make_entity(static_cast<std::uint32_t>(seed + 1), 0);
    } else if constexpr (std::is_enum_v<T>) {
        return T(distinct<std::underlying_type_t<T>>(seed));
    } else if constexpr (std::is_integral_v<T>) {
        return std::is_signed_v<T> ? T(int(seed % 9) - 1) : T(seed % 9);
    } else if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<T>(std::uintptr_t(seed + 1));
    } else if constexpr (std::is_floating_point_v<T>) {
        return T(1000.0 + double(seed) + 0.25);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "s" + std::to_string(seed);
    } else if constexpr (std::is_same_v<T, TmColor>) {
        const float base = float(seed % 64) / 64.0f;
        return {base, base + 0.25f, base + 0.5f, base + 0.75f};
    } else if constexpr (std::is_same_v<T, TmEulerRotation>) {
        const double base = 0.01 * double(seed % 100);
        return {base, 2.0 * base, 3.0 * base};
    } else if constexpr (std::is_same_v<T, TmBoundingBox>) {
        return {distinct<Math::Vector3d>(seed), distinct<Math::Vector3d>(seed + 1)};
    } else if constexpr (GlmValue<T>) {
        using Element = std::remove_cvref_t<decltype(T{}[0])>;
        constexpr std::size_t stride = GlmValue<Element> ? 100 : 10;
        T value{};
        for (int i = 0; i < T::length(); ++i) value[i] = distinct<Element>(seed + stride * i);
        return value;
    } else if constexpr (requires(T v) {
                             v.position;
                             v.force;
                         }) {
        return {distinct<Math::Vector3d>(seed), distinct<Math::Vector3d>(seed + 1)};
    } else if constexpr (Map<T>) {
        return T{
            {distinct<typename T::key_type>(seed), distinct<typename T::mapped_type>(seed + 1)}};
    } else if constexpr (Record<T>) {
        return T{};
    } else {
        using Element = std::remove_cvref_t<decltype(*std::ranges::begin(std::declval<T&>()))>;
        // Lists of records differ in their lengths (members lie 8 bytes or
        // more apart).
        T list{};
        if constexpr (requires { list.push_back({}); })
            list.resize(Record<Element> ? 1 + seed / 8 % 7 : 2);
        std::size_t i = 0;
        for (auto& element : list) element = distinct<Element>(seed + 100 * ++i);
        return list;
    }
}

/// The byte offset of the member (of C or of a base of C) inside C.
template <typename C, typename Member>
std::size_t offsetOf(Member member) {
    const C object{};
    return std::size_t(reinterpret_cast<const char*>(&(object.*member)) -
                       reinterpret_cast<const char*>(&object));
}

/// C with every field of its table set from the field's byte offset: the
/// values belong to the members, whatever the table calls them.
template <TmHasFieldTable C>
C distinctFields() {
    C value{};
    FieldTable::forEach<C>([&](const auto& field) {
        using T = typename std::remove_cvref_t<decltype(field)>::Value;
        value.*field.member = distinct<T>(offsetOf<C>(field.member));
    });
    return value;
}

/// Whether values of T compare with ==; a list's == is declared for any
/// element, so a list asks its element.
template <typename T>
constexpr bool comparable() {
    if constexpr (std::ranges::range<T>)
        return comparable<std::ranges::range_value_t<T>>();
    else
        return std::equality_comparable<T>;
}

/// Whether a field holds the same in a and b: by ==, or, for a list of
/// records without it (the frame buffers' samples), by its length, which
/// `distinct` makes differ.
template <typename T>
bool same(const T& a, const T& b) {
    if constexpr (comparable<T>())
        return a == b;
    else
        return std::ranges::size(a) == std::ranges::size(b);
}

/// Every field of a and b equal, else a failure naming each differing field
/// with both values.
template <TmHasFieldTable C>
::testing::AssertionResult sameFields(const C& a, const C& b) {
    std::string differences;
    FieldTable::forEach<C>([&](const auto& field) {
        if (same(a.*field.member, b.*field.member)) return;
        differences += std::string(field.name) + ": " + describe(a.*field.member) + " vs " +
                       describe(b.*field.member) + "; ";
    });
    if (differences.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences;
}

/// The identifier of a member pointer constant, read from the compiler's
/// spelling of this function's name ("[with auto Member = &C::name; ...]"
/// with GCC, "[Member = &C::name]" with clang).
template <auto Member>
constexpr std::string_view memberName() {
    constexpr std::string_view text = __PRETTY_FUNCTION__;
    constexpr std::size_t start = text.find("Member = &");
    constexpr std::size_t end = text.find_first_of(";]", start);
    constexpr std::string_view spelled = text.substr(start, end - start);
    return spelled.substr(spelled.rfind("::") + 2);
}

/// Every field named as its member, no name twice, every range on a number
/// (or a vector of numbers) and holding the default value unless the field
/// is read-only (computed: its default may stand for "not yet computed").
template <TmHasFieldTable C>
::testing::AssertionResult consistentTable() {
    std::string problems;
    const C defaults{};
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                constexpr const auto& field = std::get<I>(TmFieldTable<C>::kFields);
                constexpr std::string_view member = memberName<field.member>();
                if (field.name != member)
                    problems += "\"" + std::string(field.name) + "\" is the field of member " +
                                std::string(member) + "; ";
            }(),
            ...);
    }
    (std::make_index_sequence<FieldTable::count<C>>{});
    std::vector<std::string_view> names;
    FieldTable::forEach<C>([&](const auto& field) {
        for (std::string_view seen : names)
            if (seen == field.name) problems += "\"" + std::string(seen) + "\" twice; ";
        names.push_back(field.name);
        using T = typename std::remove_cvref_t<decltype(field)>::Value;
        if (!field.range.bounded()) return;
        const auto inRange = [&](double x) { return field.range.min <= x && x <= field.range.max; };
        bool holds = true;
        if constexpr (std::is_arithmetic_v<T>) {
            holds = inRange(double(defaults.*field.member));
        } else if constexpr (GlmNumbers<T>) {
            for (int i = 0; i < T::length(); ++i)
                holds = holds && inRange((defaults.*field.member)[i]);
        } else {
            problems += "\"" + std::string(field.name) + "\" has a range but is no number; ";
        }
        if (!holds && !field.isReadOnly())
            problems += "\"" + std::string(field.name) + "\" defaults to " +
                        describe(defaults.*field.member) + ", outside [" +
                        describe(field.range.min) + ", " + describe(field.range.max) + "]; ";
    });
    if (problems.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problems;
}

}  // namespace FieldChecks
