#pragma once

#include <cstdint>
#include <vector>

#include "render/backend/render_target.h"
#include "render/backend/vertex.h"

// The seam between the back end and the graphics layer. The back end calls
// the graphics layer only through the installed driver, whose commands are
// listed once in render/backend/driver_api.inc; it calls it only while the
// render state's DrawAPI is kOpenGL4 or kWebGL2.
namespace Tumbra::Renderer3D::Backend {

/// The commands of driver_api.inc, one virtual function each.
class Driver {
public:
    virtual ~Driver() = default;

#define TM_DRIVER_COMMAND(result, name, parameters, arguments) virtual result name parameters = 0;
#include "render/backend/driver_api.inc"
#undef TM_DRIVER_COMMAND
};

/// The OpenGL layer's driver (defined by that layer).
Driver& openGLDriver();

/// The installed driver: the OpenGL layer's unless another was set.
Driver& driver();

/// Installs a driver (null puts the OpenGL layer's back) and returns the one
/// it replaces. The driver must outlive its use.
Driver* setDriver(Driver* replacement);

}  // namespace Tumbra::Renderer3D::Backend
