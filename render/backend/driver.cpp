#include "render/backend/driver.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

Driver* gDriver = nullptr;  ///< null: the OpenGL layer's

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
