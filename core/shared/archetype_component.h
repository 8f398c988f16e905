#pragma once

#include <string_view>

#include "core/components/field_table.h"
#include "core/ecs/entity.h"
#include "core/shared/enums.h"

namespace Tumbra::Archetypes {

/// The node type name of one archetype bit ("tmSolver", ...); any other value,
/// a combination of bits included, gives "tmUnknown".
std::string_view typeName(TmArchetype archetype);

/// The entity's archetype value; kNone for an entity that is not alive or
/// has no TmArchetypeComponent.
TmArchetype archetype(ecs::entity entity);
/// True when the entity's archetype shares a bit with `archetype` (a mask
/// matches each of its archetypes); false for an entity that is not alive.
bool isarchetype(ecs::entity entity, TmArchetype archetype);
/// The node type name of the entity's archetype; the entity must have a
/// TmArchetypeComponent.
std::string_view name(ecs::entity entity);

}  // namespace Tumbra::Archetypes

/// Tumbra::Archetypes::isarchetype, in both argument orders (and != as its
/// negation).
inline bool operator==(Tumbra::ecs::entity entity, TmArchetype archetype) {
    return Tumbra::Archetypes::isarchetype(entity, archetype);
}

/// An entity's archetype, normally a single bit.
struct TmArchetypeComponent {
    TmArchetype value = TmArchetype::kNone;

    /// The node type name of the value (Tumbra::Archetypes::typeName).
    std::string_view asString() const { return Tumbra::Archetypes::typeName(value); }
};

template <>
struct TmFieldTable<TmArchetypeComponent> {
    using C = TmArchetypeComponent;
    static constexpr std::tuple kFields{
        TmComponentField("value", &C::value).readOnly(),
    };
};
