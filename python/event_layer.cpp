#include "python/event_layer.h"

#include "python/bindings/events/handlers.h"

namespace Tumbra::PythonSystem {

namespace {

bool gInstalled = false;

}  // namespace

bool install() {
    if (gInstalled) return false;
    Bindings::Events::init();
    gInstalled = true;
    return true;
}

bool uninstall() {
    if (!gInstalled) return false;
    Bindings::Events::destroy();
    gInstalled = false;
    return true;
}

bool installed() {
    return gInstalled;
}

}  // namespace Tumbra::PythonSystem
