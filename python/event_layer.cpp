#include "python/event_layer.h"

#include "python/bindings/events/handlers.h"
#include "python/python_host_state.h"

namespace Tumbra::PythonSystem {

bool install() {
    bool& installed = hostState().eventsInstalled;
    if (installed) return false;
    Bindings::Events::init();
    installed = true;
    return true;
}

bool uninstall() {
    bool& installed = hostState().eventsInstalled;
    if (!installed) return false;
    Bindings::Events::destroy();
    installed = false;
    return true;
}

bool installed() {
    return hostState().eventsInstalled;
}

}  // namespace Tumbra::PythonSystem
