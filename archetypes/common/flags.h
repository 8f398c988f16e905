#pragma once

#include "core/context/registry.h"

// Writes of the change flags that other code must notice: each goes through
// the registry's replace, which fires the flag's update signal.
namespace Tumbra::Flags {

/// Sets the entity's flag to true.
template <typename Flag>
void raise(ecs::entity entity) {
    TmRegistry.replace<Flag>(entity, true);
}

/// Sets the flag of every entity that has one, last stored first.
template <typename Flag>
void raiseEverywhere() {
    TmRegistry.storage<Flag>().each([](ecs::entity entity, Flag&) { raise<Flag>(entity); });
}

}  // namespace Tumbra::Flags
