#include "render/backend/driver.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

/// Null: the OpenGL layer's. Process-wide: a driver installed (by a test)
/// serves every start of the renderer until it is taken out.
Driver* gDriver = nullptr;

}  // namespace

Driver& driver() {
    return gDriver ? *gDriver : openGLDriver();
}

Driver* setDriver(Driver* replacement) {
    Driver* previous = &driver();
    gDriver = replacement;
    return previous;
}

}  // namespace Tumbra::Renderer3D::Backend
