#pragma once

#include "core/shared/enums.h"

// What the instanced passes of the immediate primitives and the wireframe
// set alike from the back end's viewport data and the host's state. Host
// thread only, with the host's context current.
namespace Tumbra::Renderer3D::OpenGL {

struct OpenGLFrameBuffer;
struct OpenGLShader;

/// "u_projectionView", "u_depthOffset", "u_viewportWidth" and
/// "u_viewportHeight" of the bound program.
void setTransforms(OpenGLShader& program);

/// glViewport over the viewport data's size (pixels).
void setViewport();

/// In kBehind with a host framebuffer, nothing where the host drew: sets
/// "u_hostDepthDiscard" and binds the host's depth (of `host`) on unit 0, as
/// the sampler `sampler` when one is named (WebGL 2).
void setHostDepthDiscard(OpenGLShader& program, TmRenderLayer layer, const OpenGLFrameBuffer& host,
                         const char* sampler = nullptr);

}  // namespace Tumbra::Renderer3D::OpenGL
