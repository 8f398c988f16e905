#include "core/host/default_host_interface.h"

namespace Tumbra::Host {

DefaultHostInterface::~DefaultHostInterface() = default;

Interface* defaultInterface() {
    static Interface* const instance = new DefaultHostInterface();
    return instance;
}

}  // namespace Tumbra::Host
