#pragma once

#include <string_view>

#include "core/shared/enums.h"

namespace Tumbra::Archetypes {

/// The node type name of one archetype bit ("tmSolver", ...); any other value,
/// a combination of bits included, gives "tmUnknown".
std::string_view typeName(TmArchetype archetype);

}  // namespace Tumbra::Archetypes

/// An entity's archetype, normally a single bit.
struct TmArchetypeComponent {
    TmArchetype value = TmArchetype::kNone;

    /// The node type name of the value (Tumbra::Archetypes::typeName).
    std::string_view asString() const { return Tumbra::Archetypes::typeName(value); }
};
