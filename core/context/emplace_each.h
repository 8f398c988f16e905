#pragma once

#include "core/context/registry.h"

namespace Tumbra {

/// Adds one default-constructed component of each type to the entity, in
/// the order given; each fires its construction signal.
template <typename... Components>
void emplaceEach([[maybe_unused]] ecs::entity entity) {
    (TmRegistry.emplace<Components>(entity), ...);
}

/// The entity's T, a default-constructed one emplaced first when it has none.
template <typename T>
T& emplaceMissing(ecs::entity entity) {
    T* value = TmRegistry.try_get<T>(entity);
    return value ? *value : TmRegistry.emplace<T>(entity);
}

}  // namespace Tumbra
