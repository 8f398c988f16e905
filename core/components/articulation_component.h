#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/components/field_table.h"

namespace Tumbra {

/// A group's or character's articulation record; created empty, nothing
/// fills or reads it yet.
struct TmArticulationComponent {
    std::uint64_t value = 0;
    std::vector<std::uint32_t> indices;
    std::unordered_map<std::string, std::int32_t> byName;
    std::unordered_map<std::int32_t, std::int32_t> byIndex;
};

}  // namespace Tumbra

/// Nothing fills it yet.
template <>
struct TmFieldTable<Tumbra::TmArticulationComponent> {
    using C = Tumbra::TmArticulationComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value).readOnly(),
        TmComponentField("indices", &C::indices).readOnly(),
        TmComponentField("byName", &C::byName).readOnly(),
        TmComponentField("byIndex", &C::byIndex).readOnly(),
    };
};
