#include "core/host/unavailable_operation.h"

#include <stdexcept>
#include <string>

#include "core/context/registry.h"

namespace Tumbra::Host {

void requireValidEntity(ecs::entity entity) {
    if (!TmRegistry.valid(entity)) throw std::runtime_error("Invalid entity");
}

void unavailableOperation(std::string_view hook) {
    throw std::logic_error("Tumbra::Host::Interface::" + std::string(hook) +
                           ": the scene operation behind this default is not available");
}

}  // namespace Tumbra::Host
