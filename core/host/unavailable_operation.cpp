#include "core/host/unavailable_operation.h"

#include <stdexcept>
#include <string>

namespace Tumbra::Host {

void unavailableOperation(std::string_view hook) {
    throw std::logic_error("Tumbra::Host::Interface::" + std::string(hook) +
                           ": the scene operation behind this default is not available");
}

}  // namespace Tumbra::Host
