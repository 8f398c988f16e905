#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/shared/enums.h"
#include "scene/archetype/archetype_base.h"

namespace Tumbra {

/// The one archetype object of each archetype, by its bit; a context
/// singleton that owns the objects.
class TmArchetypeRegistry {
public:
    /// Takes ownership of the object and registers it under the bit.
    /// std::logic_error, and the object deleted, when the bit has one already.
    void add(TmArchetype archetype, TmArchetypeBase* object);
    /// The object registered under exactly this value, or null.
    TmArchetypeBase* get(TmArchetype archetype) const;
    /// Every registered object, in the map's own order.
    std::vector<const TmArchetypeBase*> ls() const;

private:
    std::unordered_map<TmArchetype, std::unique_ptr<TmArchetypeBase>> objects_;
};

namespace Archetypes {

/// The object registered for the entity's archetype; null when there is
/// none, the entity has no archetype or start-up has not made the registry.
TmArchetypeBase* objectOf(ecs::entity entity);

}  // namespace Archetypes

}  // namespace Tumbra
