#include "render/opengl/shadow_map.h"

#include "render/opengl/gl_functions.h"

namespace Tumbra::Renderer3D::OpenGL {

void OpenGLShadowMap::Create(std::uint32_t size) {
    if (framebuffer != 0) Reset();
    glGenTextures(1, &depthTexture);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, GLsizei(size), GLsizei(size), 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    this->size = size;
}

void OpenGLShadowMap::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDrawBuffer(GL_NONE);
}

void OpenGLShadowMap::Clear() const {
    glClear(GL_DEPTH_BUFFER_BIT);
}

void OpenGLShadowMap::Reset() {
    if (depthTexture != 0) glDeleteTextures(1, &depthTexture);
    if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
    depthTexture = 0;
    framebuffer = 0;
    size = 0;
}

}  // namespace Tumbra::Renderer3D::OpenGL
