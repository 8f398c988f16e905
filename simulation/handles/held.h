#pragma once

#include <utility>

#include "core/context/registry.h"
#include "core/ecs/entity.h"

namespace Tumbra::Physics {

/// The object in the entity's slot of type Slot (simulation/handles/slots.h);
/// null for an entity that is not alive, has no such slot or an empty one.
template <typename Slot>
auto held(ecs::entity entity) -> decltype(std::declval<const Slot&>().get()) {
    if (!TmRegistry.valid(entity)) return nullptr;
    const Slot* slot = std::as_const(TmRegistry).try_get<Slot>(entity);
    return slot ? slot->get() : nullptr;
}

}  // namespace Tumbra::Physics
