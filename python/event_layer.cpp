#include "python/event_layer.h"

namespace Tumbra::PythonSystem {

namespace {

bool gInstalled = false;

}  // namespace

bool install() {
    if (gInstalled) return false;
    gInstalled = true;
    return true;
}

bool uninstall() {
    if (!gInstalled) return false;
    gInstalled = false;
    return true;
}

bool installed() {
    return gInstalled;
}

}  // namespace Tumbra::PythonSystem
