#pragma once

#include <algorithm>
#include <vector>

namespace Tumbra::drag::detail {

/// Whether `list` holds `value`.
inline bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Removes the first occurrence of `value`; false when there is none.
inline bool erase_first(std::vector<int>& list, int value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

/// -1, 0 or +1.
template <typename T>
int sign(T x) {
    return (T(0) < x) - (x < T(0));
}

}  // namespace Tumbra::drag::detail
