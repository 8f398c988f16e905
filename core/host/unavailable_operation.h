#pragma once

#include <string_view>

#include "core/ecs/entity.h"

namespace Tumbra::Host {

/// Throws std::logic_error naming the hook: the scene operation behind its
/// default is not part of the library.
[[noreturn]] void unavailableOperation(std::string_view hook);

/// Throws std::runtime_error "Invalid entity" for an entity that is not valid
/// in the registry, else as `unavailableOperation`: entities have no property
/// blocks to read or write.
[[noreturn]] void unavailablePropertyAccess(ecs::entity entity, std::string_view hook);

}  // namespace Tumbra::Host
