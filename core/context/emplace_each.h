#pragma once

#include "core/context/registry.h"

namespace Tumbra {

/// Adds one default-constructed component of each type to the entity, in
/// the order given; each fires its construction signal.
template <typename... Components>
void emplaceEach([[maybe_unused]] ecs::entity entity) {
    (TmRegistry.emplace<Components>(entity), ...);
}

}  // namespace Tumbra
