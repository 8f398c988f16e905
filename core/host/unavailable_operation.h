#pragma once

#include <string_view>

#include "core/ecs/entity.h"

namespace Tumbra::Host {

/// Throws std::runtime_error "Invalid entity" unless the entity is valid in the registry.
void requireValidEntity(ecs::entity entity);

/// Throws std::logic_error naming the hook: the scene operation behind its
/// default is not part of the library.
[[noreturn]] void unavailableOperation(std::string_view hook);

}  // namespace Tumbra::Host
