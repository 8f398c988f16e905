#include "render/frame/opengl_frame.h"

#include <array>
#include <string>

#include "render/backend/render_target.h"
#include "render/frame/frame_passes.h"
#include "render/frame/gbuffer.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/opengl.h"
#include "render/opengl/registries.h"
#include "render/opengl/transfers.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

/// The framebuffers at the render-target size, in the order they are resized.
constexpr std::array<const char*, 10> kTargetSized = {
    "FinalImage", "DepthPeeling", "GBuffer", "Blur",   "Ghosting",
    "HostCopy",   "Intermediate", "Outline", "Shadow", "SSAO"};

struct Targets {
    OpenGLFrameBuffer* finalImage;
    OpenGLFrameBuffer* depthPeeling;
    OpenGLFrameBuffer* gBuffer;
    OpenGLFrameBuffer* ghosting;
    OpenGLFrameBuffer* hostCopy;
    OpenGLFrameBuffer* shadow;
    OpenGLFrameBuffer* ssao;
    OpenGLFrameBuffer* intermediate;

    bool complete() const {
        return finalImage && depthPeeling && gBuffer && ghosting && hostCopy && shadow && ssao &&
               intermediate;
    }
};

Targets lookUpTargets() {
    return {getFrameBuffer("FinalImage"),
            getFrameBuffer("DepthPeeling"),
            getFrameBuffer(GBuffer::kFrameBuffer),
            getFrameBuffer("Ghosting"),
            getFrameBuffer("HostCopy"),
            getFrameBuffer("Shadow"),
            getFrameBuffer("SSAO"),
            getFrameBuffer("Intermediate")};
}

std::int32_t atLeastOne(std::int32_t size) {
    return size < 2 ? 1 : size;
}

void clearTargets(const Targets& targets, GLuint host) {
    OpenGLFrameBuffer& g = *targets.gBuffer;
    g.Bind();
    g.ClearDepth();
    if (host != 0) {
        const std::array<float, 4>& c = getHostState().clearColor;
        g.ClearAttachment(GBuffer::kLighting, c[0], c[1], c[2], 1.0f);
    } else {
        const std::array<float, 4>& c = GBuffer::kDefaultBackground;
        g.ClearAttachment(GBuffer::kLighting, c[0], c[1], c[2], c[3]);
    }
    for (const char* name : {GBuffer::kNormal, GBuffer::kPosition, GBuffer::kColor})
        g.ClearAttachment(name, 0.0f, 0.0f, 0.0f, 1.0f);
    g.ClearAttachment(GBuffer::kKinematicMask, 1.0f, 0.0f, 0.0f, 1.0f);
    targets.ghosting->Bind();
    targets.ghosting->ClearAttachment("Color", 0.0f, 0.0f, 0.0f, 0.0f);
    targets.shadow->Bind();
    targets.shadow->ClearAttachment("Shadow", 1.0f, 1.0f, 1.0f, 1.0f);
    targets.depthPeeling->Bind();
    for (const char* name : {"Composite", "Color", "ViewspaceDepth", "ViewspaceDepthPrevious"})
        targets.depthPeeling->ClearAttachment(name, 0.0f, 0.0f, 0.0f, 0.0f);
}

void runLayer(const FramePasses& passes, TmRenderLayer layer) {
    passes.wireframe(layer);
    passes.immediateLines(layer);
    passes.immediateFilled(layer);
    passes.outlines(layer);
}

void clearDepth(OpenGLFrameBuffer& gBuffer) {
    gBuffer.Bind();
    gBuffer.ClearDepth();
}

}  // namespace

void updateFrameBuffers() {
    std::array<OpenGLFrameBuffer*, kTargetSized.size()> sized{};
    bool missing = false;
    for (std::size_t i = 0; i < kTargetSized.size(); ++i)
        missing |= !(sized[i] = getFrameBuffer(kTargetSized[i]));
    OpenGLFrameBuffer* tiles = getFrameBuffer(GBuffer::kTileFrameBuffer);
    if (missing || !tiles) return;
    const std::int32_t width = atLeastOne(Backend::getRenderTargetWidth());
    const std::int32_t height = atLeastOne(Backend::getRenderTargetHeight());
    const OpenGLFrameBuffer* gBuffer = getFrameBuffer(GBuffer::kFrameBuffer);
    if (gBuffer->GetWidth() == width && gBuffer->GetHeight() == height) return;
    for (OpenGLFrameBuffer* target : sized) target->ResizeAttachments(width, height);
    tiles->ResizeAttachments(Backend::getTileCountX(), Backend::getTileCountY());
}

void renderFrame() {
    if (!isInitialised()) return;
    hotloadShaders();
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    updateFrameBuffers();
    const Targets targets = lookUpTargets();
    if (!targets.complete()) return;

    const GLuint host = getHostState().hostFramebuffer;
    const FramePasses& passes = framePasses();
    clearTargets(targets, host);
    if (host != 0) {
        blitHostFrameBufferDepth(targets.hostCopy, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                                 GL_NEAREST, host);
        blitHostFrameBuffer(targets.gBuffer, GBuffer::kLighting,
                            GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                            GL_NEAREST, host);
    } else {
        passes.skybox();
    }
    runLayer(passes, TmRenderLayer::kBehind);
    if (host != 0)
        blitHostFrameBufferDepth(targets.gBuffer, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                                 GL_NEAREST, host);
    else
        clearDepth(*targets.gBuffer);
    passes.geometry();
    passes.ssao();
    switch (Backend::getShadowMode()) {
    case 1:
        passes.cascadedShadows();
        break;
    case 2:
        passes.raytracedShadows();
        break;
    default:
        break;
    }
    passes.lighting();
    passes.ghosting();
    passes.limits();
    runLayer(passes, TmRenderLayer::kInside);
    passes.combinedOutline();
    clearDepth(*targets.gBuffer);
    runLayer(passes, TmRenderLayer::kFront);
    passes.postProcessing();
    blitToHostFrameBuffer(targets.finalImage, "PostProcessed", host);
}

}  // namespace Tumbra::Renderer3D::OpenGL
