#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/shared/enums.h"

namespace Tumbra::Resources {

/// What an archetype's schema allows for one property: per component (one for
/// a number, three for a vector) the lowest and highest value, open sides
/// being -inf and +inf, and the default; the values of an enumeration.
struct PropertyRange {
    std::array<double, 3> lowest;
    std::array<double, 3> highest;
    std::array<double, 3> fallback{0.0, 0.0, 0.0};
    std::vector<std::int16_t> items;  ///< empty unless the property is an enumeration

    PropertyRange();
};

/// Hashes property names, looked up by view without a copy.
struct PropertyNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};

/// The ranges of one archetype's properties by name, from its template.
using PropertyRangeTable =
    std::unordered_map<std::string, PropertyRange, PropertyNameHash, std::equal_to<>>;

/// Reads "min", "max", "default" and "items" of every property of a template
/// text (Tumbra::Resources::getArchetypeTemplate); a text that is no schema
/// gives an empty table.
PropertyRangeTable parseRanges(const std::string& templateText);

/// The tables of the archetypes asked for, each read once from its template.
class PropertyRanges {
public:
    /// The range of the archetype's property, or null when its schema has none.
    const PropertyRange* find(TmArchetype archetype, std::string_view name);

private:
    std::unordered_map<TmArchetype, PropertyRangeTable> tables_;
};

}  // namespace Tumbra::Resources
