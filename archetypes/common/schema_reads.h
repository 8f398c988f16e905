#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "core/ecs/entity.h"
#include "scene/resources/property_ranges.h"

namespace Tumbra {

/// What the ranged reads keep for the run (a registry-context singleton made
/// by Archetypes::init): the schema ranges read so far and the values warned
/// about, so that each entity, property and value is said once.
struct TmSchemaReads {
    /// One warning: the entity, the property and the value's bits.
    struct Said {
        ecs::entity entity;
        std::string property;
        std::uint64_t value;
        bool operator==(const Said&) const = default;
    };
    struct SaidHash {
        std::size_t operator()(const Said& said) const;
    };

    Resources::PropertyRanges ranges;
    std::unordered_set<Said, SaidHash> said;
};

}  // namespace Tumbra
