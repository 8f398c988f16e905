#include "render/opengl/interface_functions.h"

#include "render/opengl/gl_functions.h"

namespace Tumbra::Renderer3D::OpenGL {

bool loadInterfaceFunctions() {
    return loadFunctions();
}

}  // namespace Tumbra::Renderer3D::OpenGL
