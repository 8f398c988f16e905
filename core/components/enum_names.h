#pragma once

#include <type_traits>

// The names of the enumerations stored in components, as the scene file and
// scripts write them. An enumeration gets its names beside its declaration:
//
//     template <>
//     struct TmEnumNames<TmFillMode> {
//         static constexpr TmEnumName<TmFillMode> kNames[] = {
//             {TmFillMode::kFloodFill, "Flood Fill"}, {TmFillMode::kSurfaceOnly, "Surface Only"}};
//         static constexpr const char* kOther = "Raycast Fill";
//     };
//
// `kOther` names every value without a name of its own; a value may carry a
// name without being an enumerator, and several values may share a name.

/// One value and its name.
template <typename E>
struct TmEnumName {
    E value;
    const char* name;
};

/// The names of an enumeration: specialise it with `kNames` and `kOther`.
template <typename E>
struct TmEnumNames;

template <typename E>
concept TmNamedEnum = std::is_enum_v<E> && requires {
    TmEnumNames<E>::kNames;
    TmEnumNames<E>::kOther;
};

namespace Tumbra::EnumNames {

/// The name of `value`: its entry in the table, else the table's `kOther`.
template <TmNamedEnum E>
constexpr const char* name(E value) {
    for (const TmEnumName<E>& entry : TmEnumNames<E>::kNames)
        if (entry.value == value) return entry.name;
    return TmEnumNames<E>::kOther;
}

}  // namespace Tumbra::EnumNames
