#include "render/opengl/opengl.h"

#include <algorithm>
#include <ostream>

#include "core/logging/loggers.h"
#include "core/logging/output_streams.h"
#include "render/backend/outline_offsets.h"
#include "render/backend/raytracing/blue_noise.h"
#include "render/backend/render_target.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/opengl_renderer.h"
#include "render/opengl/registries.h"
#include "render/opengl/startup_tables.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

using DrawAPI = TmRenderStateComponent::DrawAPI;

void drainHostErrors() {
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        *_TmDebug() << "\nHost application GL Error: " << error << '\n';
}

/// The depth format a framebuffer of that rule gets, or 0 for none.
GLenum depthFormatOf(DepthRule rule) {
    const OpenGLHostState& hostState = getHostState();
    const bool host = hostState.hostFramebuffer != 0;
    switch (rule) {
    case DepthRule::kHostOrDefault:
        return host ? hostState.hostDepthInternalFormat : GL_DEPTH24_STENCIL8;
    case DepthRule::kHostOnly:
        return host ? hostState.hostDepthInternalFormat : 0;
    case DepthRule::kNone:
        return 0;
    }
    return 0;
}

void createFrameBuffers(DrawAPI api) {
    for (const FrameBufferSpec& spec :
         startupFrameBuffers(api, getHostState().hostColorInternalFormat)) {
        OpenGLFrameBuffer& frameBuffer = createFrameBuffer(spec.name);
        frameBuffer.Create(
            spec.name, spec.tileSized ? Backend::getTileCountX() : Backend::getRenderTargetWidth(),
            spec.tileSized ? Backend::getTileCountY() : Backend::getRenderTargetHeight());
        const GLenum depth = depthFormatOf(spec.depth);
        if (depth != 0 && spec.depthFirst) frameBuffer.CreateDepthAttachment(depth);
        for (const AttachmentSpec& attachment : spec.attachments)
            frameBuffer.CreateAttachment(attachment.name, attachment.internalFormat,
                                         attachment.filter);
        if (depth != 0 && !spec.depthFirst) frameBuffer.CreateDepthAttachment(depth);
        if (spec.configured) frameBuffer.Configure();
    }
}

void createPrograms(DrawAPI api) {
    for (const ProgramGroup& group : startupPrograms(api))
        for (const ProgramSpec& program : group.programs)
            createShader(group.group, program.name, program.sources);
}

std::vector<std::string> matcapNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= 32; ++i) names.push_back(std::to_string(i) + ".png");
    return names;
}

void createTextures() {
    createTextureArray("MatcapArray", matcapNames(), GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    createTexture("OutlineOffsets", Backend::kOutlineOffsetTableSize,
                  Backend::kOutlineOffsetTableSize, GL_RG8I, GL_RG_INTEGER, GL_BYTE, GL_NEAREST,
                  GL_NEAREST, GL_CLAMP_TO_EDGE, Backend::getPackedOutlineOffsetData().data());
    const std::vector<std::uint8_t> blueNoise = unitFloatsToBytes(Raytracing::Get64x64BlueNoise());
    createTexture("BlueNoise", 64, 64, GL_RG8, GL_RG, GL_UNSIGNED_BYTE, GL_NEAREST, GL_NEAREST,
                  GL_REPEAT, blueNoise.data());
    createTextureFromResource("BlueNoise256", "BlueNoise256.png");
    createCubemap("EnvironmentMap", 512, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_RGBA16F, true);
    createCubemap("PrefilterMap", 128, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_RGBA16F, true);
    createCubemap("IrradianceMap", 32, GL_LINEAR, GL_LINEAR, GL_RGBA16F, false);
    createTexture("BrdfLUT", 512, 512, GL_RGBA16F, GL_RG, GL_FLOAT, GL_LINEAR, GL_LINEAR,
                  GL_CLAMP_TO_EDGE, nullptr);
}

}  // namespace

std::vector<std::uint8_t> unitFloatsToBytes(const std::vector<float>& values) {
    std::vector<std::uint8_t> bytes(values.size());
    std::transform(values.begin(), values.end(), bytes.begin(), [](float v) {
        return std::uint8_t(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f));
    });
    return bytes;
}

int init() {
    loadFunctions();
    if (!OpenGLHostState::OpenGLExists()) {
        Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kDefault)
            << "No OpenGL context found" << std::endl;
        return 1;
    }
    drainHostErrors();
    const DrawAPI api = *Backend::getAPI();
    createFrameBuffers(api);
    createPrograms(api);
    if (loadShaders() != 0) return 1;
    if (api == DrawAPI::kOpenGL4)
        for (const std::string& name : startupStorageBuffers()) createSSBO(name);
    createTextures();
    initFullscreenTriangle();
    _initImmediateVAO();
    renderer().initialised = true;
    return 0;
}

int destroy() {
    releaseRenderer();
    return 0;
}

bool isInitialised() {
    return renderer().initialised;
}

OpenGLHostState& getHostState() {
    return renderer().hostState;
}

void storeHostFramebufferHandle() {
    getHostState().StoreHostFramebufferHandle();
}

void backupGPUState() {
    getHostState().BackupState();
}

void restoreGPUState() {
    getHostState().RestoreState();
}

void storeHostInternalFormats(bool print) {
    getHostState().StoreHostInternalFormats(print);
}

Backend::SizeLimit largestFramebuffer() {
    GLint viewport[2] = {0, 0};
    GLint renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    return {std::min(viewport[0], renderbuffer), std::min(viewport[1], renderbuffer)};
}

void bindHostFrameBuffer() {
    getHostState().BindFrameBuffer();
}

}  // namespace Tumbra::Renderer3D::OpenGL
