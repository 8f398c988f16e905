#include "render/test_gl_functions.h"

#include "gl_context/headless_context.h"

namespace TestGL {

#define TM_TEST_GL_DEFINE(name, type) type name = nullptr;
TM_TEST_GL_FUNCTIONS(TM_TEST_GL_DEFINE)
#undef TM_TEST_GL_DEFINE

bool load() {
    bool all = true;
#define TM_TEST_GL_LOAD(name, type)                                                                \
    name = reinterpret_cast<type>(HeadlessGL::Context::getProcAddress(#name));                     \
    all = all && name != nullptr;
    TM_TEST_GL_FUNCTIONS(TM_TEST_GL_LOAD)
#undef TM_TEST_GL_LOAD
    return all;
}

}  // namespace TestGL
