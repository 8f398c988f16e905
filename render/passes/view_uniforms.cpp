#include "render/passes/view_uniforms.h"

#include "render/backend/frame.h"
#include "render/opengl/frame_buffer.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/opengl.h"
#include "render/opengl/shader.h"

namespace Tumbra::Renderer3D::OpenGL {

void setTransforms(OpenGLShader& program) {
    const ViewportData& view = Backend::getViewportData();
    program.SetMat4("u_projectionView", view.projectionView);
    program.SetFloat("u_depthOffset", view.depthOffset);
    program.SetFloat("u_viewportWidth", view.width);
    program.SetFloat("u_viewportHeight", view.height);
}

void setViewport() {
    const ViewportData& view = Backend::getViewportData();
    glViewport(0, 0, GLsizei(view.width), GLsizei(view.height));
}

void setHostDepthDiscard(OpenGLShader& program, TmRenderLayer layer, const OpenGLFrameBuffer& host,
                         const char* sampler) {
    const bool discard = layer == TmRenderLayer::kBehind && getHostState().hostFramebuffer != 0;
    program.SetBool("u_hostDepthDiscard", discard);
    if (!discard) return;
    if (sampler) {
        program.BindTexture(sampler, host.GetDepthAttachmentHandle(), 0);
    } else {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, host.GetDepthAttachmentHandle());
    }
}

}  // namespace Tumbra::Renderer3D::OpenGL
