#include "core/host/default_host_interface.h"

namespace Tumbra::Host {

DefaultHostInterface::~DefaultHostInterface() = default;

}  // namespace Tumbra::Host
