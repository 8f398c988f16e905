#pragma once

#include "render/test_gl_functions.h"

/// GL objects of every kind alive in the current context, found by name
/// (TestGL::load must have run).
inline int liveGLObjects() {
    int live = 0;
    for (GLuint name = 1; name < 4096; ++name)
        live += TestGL::glIsTexture(name) + TestGL::glIsBuffer(name) +
                TestGL::glIsVertexArray(name) + TestGL::glIsFramebuffer(name) +
                TestGL::glIsRenderbuffer(name) + TestGL::glIsProgram(name) +
                TestGL::glIsShader(name) + TestGL::glIsSampler(name);
    return live;
}
