#pragma once

#include <string>

#include "core/context/name_component.h"
#include "core/ecs/entity.h"

namespace Tumbra {

/// The entity's name; the entity must have a `TmNameComponent`.
const char* TmName(ecs::entity entity);

/// `name` when no entity has it, else the first of name0, name1, ... that no
/// entity has.
std::string makeUniqueName(const std::string& name);

}  // namespace Tumbra

/// Appends the entity's name when the entity is valid (it must then carry a
/// `TmNameComponent`), else "entt::null".
std::string& operator+=(std::string& text, Tumbra::ecs::entity entity);
