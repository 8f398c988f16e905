#include "render/backend/driver.h"
#include "render/frame/opengl_frame.h"
#include "render/opengl/detached_meshes.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/global_mesh_buffer.h"
#include "render/opengl/opengl.h"
#include "render/opengl/transfers.h"

// The back end's driver on this layer: every command of driver_api.inc goes
// to the OpenGL function of its name.
namespace Tumbra::Renderer3D {

namespace {

class OpenGLDriver final : public Backend::Driver {
public:
#define TM_DRIVER_COMMAND(result, name, parameters, arguments)                                     \
    result name parameters override {                                                              \
        return OpenGL::name arguments;                                                             \
    }
#include "render/backend/driver_api.inc"
#undef TM_DRIVER_COMMAND
};

}  // namespace

Backend::Driver& Backend::openGLDriver() {
    static OpenGLDriver driver;  // stateless: the state is the running renderer's
    return driver;
}

}  // namespace Tumbra::Renderer3D
