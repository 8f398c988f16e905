#pragma once

#include <GL/glcorearb.h>

#include <cstdint>

namespace Tumbra::Renderer3D::OpenGL {

/// The fixed-function state a pass draws with. Every pass starts from these
/// values, sets its own switches and applies the record with `SetState`.
struct OpenGLRasterizerState {
    bool depthTest = true;
    bool stencilTest = false;
    bool blend = false;
    bool cullFace = true;
    bool depthWrite = true;
    bool colorWrite = true;
    GLenum blendSrcFactor = GL_SRC_ALPHA;
    GLenum blendDstFactor = GL_ONE_MINUS_SRC_ALPHA;
    GLenum cullMode = GL_BACK;
    GLenum depthFunc = GL_LESS;
    GLenum stencilFunc = GL_ALWAYS;
    std::int32_t stencilRef = 1;
    std::int32_t stencilReadMask = 1;
    std::int32_t stencilWriteMask = 0xFF;
    GLenum stencilFailOp = GL_REPLACE;
    GLenum stencilDepthFailOp = GL_REPLACE;
    GLenum stencilPassOp = GL_REPLACE;
    std::int32_t clearStencilValue = 0;

    /// Applies the switches, then the parameters of the features that are
    /// on; a feature that is off keeps its parameters as they were.
    void SetState() const;
};

}  // namespace Tumbra::Renderer3D::OpenGL
