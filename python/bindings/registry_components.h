#pragma once

#include <string_view>

#include "core/ecs/entity.h"

// Components the registry module names: the tests of `has`, and the
// components `emplace` and `erase` handle.
namespace Tumbra::Bindings::registry {

/// Whether `e` carries the component of that name; false for a name outside
/// the list (or whose type is not in this build yet) and for a dead entity.
bool hasComponent(std::string_view name, ecs::entity e);

/// Adds the named component with its default value, or resets it to that;
/// TypeError "component not implemented: <name>" for another name, and
/// ValueError for an entity that is not alive.
void emplaceComponent(std::string_view name, ecs::entity e);

/// Removes the named component when the entity carries it; the same errors.
void eraseComponent(std::string_view name, ecs::entity e);

}  // namespace Tumbra::Bindings::registry
