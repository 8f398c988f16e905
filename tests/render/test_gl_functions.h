#pragma once

#include <GL/glcorearb.h>

// GL functions the tests call to look at what the renderer did and that the
// renderer's own table does not hold; looked up through EGL by `GLTest`.
// clang-format off
#define TM_TEST_GL_FUNCTIONS(X) \
    X(glGetTexImage, PFNGLGETTEXIMAGEPROC) \
    X(glGetNamedBufferSubData, PFNGLGETNAMEDBUFFERSUBDATAPROC) \
    X(glGetNamedBufferParameteriv, PFNGLGETNAMEDBUFFERPARAMETERIVPROC) \
    X(glIsShader, PFNGLISSHADERPROC) \
    X(glIsBuffer, PFNGLISBUFFERPROC) \
    X(glIsTexture, PFNGLISTEXTUREPROC) \
    X(glIsFramebuffer, PFNGLISFRAMEBUFFERPROC) \
    X(glIsVertexArray, PFNGLISVERTEXARRAYPROC) \
    X(glIsProgram, PFNGLISPROGRAMPROC) \
    X(glIsRenderbuffer, PFNGLISRENDERBUFFERPROC) \
    X(glIsQuery, PFNGLISQUERYPROC) \
    X(glIsSampler, PFNGLISSAMPLERPROC) \
    X(glGetIntegeri_v, PFNGLGETINTEGERI_VPROC) \
    X(glGetUniformfv, PFNGLGETUNIFORMFVPROC) \
    X(glGetUniformiv, PFNGLGETUNIFORMIVPROC) \
    X(glGetActiveUniformBlockiv, PFNGLGETACTIVEUNIFORMBLOCKIVPROC) \
    X(glGetVertexArrayIndexediv, PFNGLGETVERTEXARRAYINDEXEDIVPROC) \
    X(glGetVertexArrayiv, PFNGLGETVERTEXARRAYIVPROC) \
    X(glTexImage2DMultisample, PFNGLTEXIMAGE2DMULTISAMPLEPROC) \
    X(glGenRenderbuffers, PFNGLGENRENDERBUFFERSPROC) \
    X(glDeleteRenderbuffers, PFNGLDELETERENDERBUFFERSPROC) \
    X(glRenderbufferStorage, PFNGLRENDERBUFFERSTORAGEPROC) \
    X(glFramebufferRenderbuffer, PFNGLFRAMEBUFFERRENDERBUFFERPROC) \
    X(glGetBooleani_v, PFNGLGETBOOLEANI_VPROC)
// clang-format on

namespace TestGL {
#define TM_TEST_GL_DECLARE(name, type) extern type name;
TM_TEST_GL_FUNCTIONS(TM_TEST_GL_DECLARE)
#undef TM_TEST_GL_DECLARE

/// Looks the functions up; false when one is missing.
bool load();
}  // namespace TestGL
