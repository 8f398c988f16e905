#pragma once

#include <cstdint>

namespace Tumbra::ecs {

/// An entity: a 32-bit value, the low 20 bits its index, the high 12 bits its
/// version. An index of all ones names no entity.
enum class entity : std::uint32_t {};

inline constexpr std::uint32_t kIndexBits = 20;
inline constexpr std::uint32_t kIndexMask = 0xFFFFF;
inline constexpr std::uint32_t kVersionMask = 0xFFF;

constexpr std::uint32_t to_integral(entity e) {
    return static_cast<std::uint32_t>(e);
}
constexpr std::uint32_t to_index(entity e) {
    return to_integral(e) & kIndexMask;
}
constexpr std::uint32_t to_version(entity e) {
    return to_integral(e) >> kIndexBits;
}
constexpr entity make_entity(std::uint32_t index, std::uint32_t version) {
    return entity{(index & kIndexMask) | ((version & kVersionMask) << kIndexBits)};
}

/// The null entity. Converts to the all-ones value; comparing an entity with it
/// looks at the index only, so any entity whose index is all ones is null.
struct null_t {
    constexpr operator entity() const { return entity{0xFFFFFFFF}; }
    friend constexpr bool operator==(null_t, null_t) { return true; }
    friend constexpr bool operator==(entity e, null_t) { return to_index(e) == kIndexMask; }
};

inline constexpr null_t null{};

}  // namespace Tumbra::ecs
