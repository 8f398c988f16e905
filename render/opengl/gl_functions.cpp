#include "render/opengl/gl_functions.h"

#include <dlfcn.h>

namespace Tumbra::Renderer3D::OpenGL {

// Process-wide: the entry points of the process's OpenGL library serve every
// context, the library dispatching to the current one.
namespace Functions {
#define TM_GL_DEFINE_FUNCTION(name, type) type name = nullptr;
TM_GL_LOOKED_UP_FUNCTIONS(TM_GL_DEFINE_FUNCTION)
#undef TM_GL_DEFINE_FUNCTION
}  // namespace Functions

#define TM_GL_FUNCTION_NAME(name, type) #name,
const std::array<std::string_view, kLookedUpFunctionCount> kLookedUpFunctionNames = {
    TM_GL_LOOKED_UP_FUNCTIONS(TM_GL_FUNCTION_NAME)};
#undef TM_GL_FUNCTION_NAME

bool loadFunctions() {
    // The default scope of this library holds the OpenGL library it links
    // for the three direct functions; whatever window system made the
    // context, that library dispatches to it.
#define TM_GL_LOOK_UP(name, type) name = reinterpret_cast<type>(dlsym(RTLD_DEFAULT, #name));
    TM_GL_LOOKED_UP_FUNCTIONS(TM_GL_LOOK_UP)
#undef TM_GL_LOOK_UP
    if (!glGetString || !glGetString(GL_VERSION)) {
        unloadFunctions();
        return false;
    }
    return glCompileShader != nullptr;
}

void unloadFunctions() {
#define TM_GL_CLEAR(name, type) name = nullptr;
    TM_GL_LOOKED_UP_FUNCTIONS(TM_GL_CLEAR)
#undef TM_GL_CLEAR
}

std::size_t resolvedFunctionCount() {
    std::size_t count = 0;
#define TM_GL_COUNT(name, type) count += name != nullptr;
    TM_GL_LOOKED_UP_FUNCTIONS(TM_GL_COUNT)
#undef TM_GL_COUNT
    return count;
}

}  // namespace Tumbra::Renderer3D::OpenGL
