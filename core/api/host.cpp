#include "core/api/host.h"

void TmSetHostInterface(Tumbra::Host::Interface* host) {
    Tumbra::Host::setInterface(host);
}

Tumbra::Host::Interface* TmGetHostInterface() {
    return Tumbra::Host::getInterface();
}
