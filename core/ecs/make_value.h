#pragma once

#include <type_traits>
#include <utility>

namespace Tumbra::ecs {

/// Builds a T from args: with braces for aggregates (so plain structs take
/// their fields in order), with parentheses otherwise.
template <typename T, typename... Args>
T make_value(Args&&... args) {
    if constexpr (std::is_aggregate_v<T>)
        return T{std::forward<Args>(args)...};
    else
        return T(std::forward<Args>(args)...);
}

}  // namespace Tumbra::ecs
