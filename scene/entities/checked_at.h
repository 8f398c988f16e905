#pragma once

#include <stdexcept>

namespace Tumbra::Scene {

/// The value of a key of a hash map; std::out_of_range with the text
/// "unordered_map::at: key not found", whatever the standard library's own
/// text, when the map lacks the key.
template <typename Map>
const typename Map::mapped_type& checkedAt(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    if (found == map.end()) throw std::out_of_range("unordered_map::at: key not found");
    return found->second;
}

}  // namespace Tumbra::Scene
