#include "scene/archetype/archetype_registry.h"

#include <stdexcept>
#include <string>

#include "core/context/registry.h"
#include "core/shared/archetype_component.h"

namespace Tumbra {

void TmArchetypeRegistry::add(TmArchetype archetype, TmArchetypeBase* object) {
    std::unique_ptr<TmArchetypeBase> owned(object);
    if (objects_.contains(archetype))
        throw std::logic_error("An archetype object is registered already for archetype " +
                               std::to_string(static_cast<std::uint32_t>(archetype)));
    objects_.emplace(archetype, std::move(owned));
}

TmArchetypeBase* TmArchetypeRegistry::get(TmArchetype archetype) const {
    const auto found = objects_.find(archetype);
    return found == objects_.end() ? nullptr : found->second.get();
}

std::vector<const TmArchetypeBase*> TmArchetypeRegistry::ls() const {
    std::vector<const TmArchetypeBase*> objects;
    objects.reserve(objects_.size());
    for (const auto& entry : objects_) objects.push_back(entry.second.get());
    return objects;
}

namespace Archetypes {

TmArchetypeBase* objectOf(ecs::entity entity) {
    const TmArchetypeRegistry* registry = TmGlobals->find<TmArchetypeRegistry>();
    const TmArchetypeComponent* archetype = TmRegistry.try_get<TmArchetypeComponent>(entity);
    return registry && archetype ? registry->get(archetype->value) : nullptr;
}

}  // namespace Archetypes

}  // namespace Tumbra
