#pragma once

#include <GL/glcorearb.h>

#include <string>
#include <vector>

#include "core/context/render_state.h"

// What start-up creates: the renderer's framebuffers and programs.
namespace Tumbra::Renderer3D::OpenGL {

/// A colour attachment of a start-up framebuffer.
struct AttachmentSpec {
    std::string name;
    GLenum internalFormat;
    GLenum filter;  ///< minification and magnification
};

/// How a start-up framebuffer gets its depth attachment.
enum class DepthRule {
    kNone,           ///< none
    kHostOrDefault,  ///< the host's depth format, GL_DEPTH24_STENCIL8 for framebuffer 0
    kHostOnly,       ///< the host's depth format, none for framebuffer 0
};

/// A framebuffer of start-up, at the render-target size unless tile sized.
struct FrameBufferSpec {
    std::string name;
    std::vector<AttachmentSpec> attachments;  ///< in creation order
    DepthRule depth = DepthRule::kNone;
    bool depthFirst = false;  ///< the depth attachment is made before the colour ones
    bool configured = true;   ///< `Configure` runs after the attachments
    bool tileSized = false;   ///< sized by the tile counts instead
};

/// A program of start-up: its group and its sources in stage order.
struct ProgramSpec {
    std::string name;
    std::vector<std::string> sources;
};

/// The framebuffers of a DrawAPI, in creation order: the API's own pair
/// ("Shadow", "SSAO") for kOpenGL4 and kWebGL2, then the shared ones. The
/// host's colour format is that of "FinalImage"/"PostProcessed".
std::vector<FrameBufferSpec> startupFrameBuffers(TmRenderStateComponent::DrawAPI api,
                                                 GLenum hostColorFormat);

/// The programs of a DrawAPI, in creation order with their group: the
/// API's own block ("opengl4" or "webgl2"), then the "shared" one.
struct ProgramGroup {
    std::string group;
    std::vector<ProgramSpec> programs;
};
std::vector<ProgramGroup> startupPrograms(TmRenderStateComponent::DrawAPI api);

/// The storage buffers of the OpenGL 4 path, in creation order.
const std::vector<std::string>& startupStorageBuffers();

}  // namespace Tumbra::Renderer3D::OpenGL
