#include "render/opengl/rasterizer_state.h"

#include "render/opengl/gl_functions.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

void enable(GLenum capability, bool on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

}  // namespace

void OpenGLRasterizerState::SetState() const {
    enable(GL_CULL_FACE, cullFace);
    enable(GL_BLEND, blend);
    enable(GL_DEPTH_TEST, depthTest);
    enable(GL_STENCIL_TEST, stencilTest);
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    const GLboolean color = colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(color, color, color, color);
    if (blend) glBlendFunc(blendSrcFactor, blendDstFactor);
    if (cullFace) glCullFace(cullMode);
    if (depthTest) glDepthFunc(depthFunc);
    if (stencilTest) {
        glStencilMask(GLuint(stencilWriteMask));
        glStencilOp(stencilFailOp, stencilDepthFailOp, stencilPassOp);
        glStencilFunc(stencilFunc, stencilRef, GLuint(stencilReadMask));
        glClearStencil(clearStencilValue);
    }
}

}  // namespace Tumbra::Renderer3D::OpenGL
