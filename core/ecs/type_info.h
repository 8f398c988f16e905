#pragma once

#include <cstddef>
#include <string_view>

namespace Tumbra::ecs {

namespace detail {

/// Hands out 0, 1, 2, ... (one counter for the whole library).
std::size_t next_type_index();

template <typename T>
constexpr std::string_view pretty_name() {
    return __PRETTY_FUNCTION__;
}

}  // namespace detail

/// A dense number per type, handed out on first use and stable for the whole
/// process; storages, context entries and event handlers are indexed by it.
template <typename T>
std::size_t type_index() {
    static const std::size_t value = detail::next_type_index();
    return value;
}

/// The type's name as the compiler spells it, for messages.
template <typename T>
constexpr std::string_view type_name() {
    constexpr std::string_view full = detail::pretty_name<T>();
    constexpr std::string_view key = "T = ";
    constexpr auto first = full.find(key) + key.size();
    constexpr auto last = full.find_first_of(";]", first);
    return full.substr(first, last - first);
}

}  // namespace Tumbra::ecs
