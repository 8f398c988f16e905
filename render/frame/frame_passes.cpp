#include "render/frame/frame_passes.h"

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/backend/frame.h"
#include "render/frame/gbuffer.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/rasterizer_state.h"
#include "render/opengl/registries.h"
#include "render/opengl/transfers.h"
#include "render/passes/geometry/geometry_pass.h"
#include "render/passes/wireframe/wireframe_pass.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

constexpr const char* kFlatShade = "FlatShade";

/// The stand-in lighting program, made on first use beside the start-up
/// programs (and released with them).
OpenGLShader* flatShadeProgram() {
    if (!gShaders.find(kFlatShade))
        createShader("shared", kFlatShade, {"gl_fullscreen_triangle.vert", "gl_flat_shade.frag"});
    OpenGLShader* program = gShaders.find(kFlatShade);
    if (program->program == 0 && program->Load() != 0) return nullptr;
    return program;
}

void none() {}
void noneInLayer(TmRenderLayer) {}

}  // namespace

void flatShadePass() {
    OpenGLFrameBuffer* gBuffer = getFrameBuffer(GBuffer::kFrameBuffer);
    OpenGLShader* program = flatShadeProgram();
    if (!gBuffer || !program) return;
    const GLuint color = gBuffer->GetColorAttachmentHandleByName(GBuffer::kColor);
    const GLuint normal = gBuffer->GetColorAttachmentHandleByName(GBuffer::kNormal);
    gBuffer->Bind();
    gBuffer->DrawBuffer(GBuffer::kLighting);
    OpenGLRasterizerState state;
    state.depthTest = state.cullFace = state.depthWrite = false;
    state.SetState();
    program->Bind();
    program->BindTexture("u_color", color, 0);
    program->BindTexture("u_normal", normal, 1);
    const auto& render = TmGlobals->get<TmRenderStateComponent>();
    const LightingData& light = Backend::getLightingData();
    Math::Vector3d direction(light.direction);
    if (render.lightFollowsCamera)
        direction = Math::Vector3d(render.viewInverseMatrix * Math::Vector4d(direction, 0.0));
    program->SetVec3("u_lightDirection", direction);
    program->SetFloat("u_ambient", light.ambient);
    program->SetFloat("u_diffuse", light.diffuse);
    drawFullscreenTriangle();
}

void copyToFinalImagePass() {
    const auto& render = TmGlobals->get<TmRenderStateComponent>();
    const GLint w = render.viewportWidth;
    const GLint h = render.viewportHeight;
    blitFrameBuffer(getFrameBuffer(GBuffer::kFrameBuffer), getFrameBuffer("FinalImage"),
                    GBuffer::kLighting, "PostProcessed", 0, 0, w, h, 0, 0, w, h,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

FramePasses defaultFramePasses() {
    // The passes not built yet draw nothing; lighting and post-processing
    // have stand-ins so that the frame shows the geometry.
    FramePasses passes;
    passes.skybox = none;
    passes.wireframe = wireframePass;
    passes.immediateLines = noneInLayer;
    passes.immediateFilled = noneInLayer;
    passes.outlines = noneInLayer;
    passes.geometry = geometryPass;
    passes.ssao = none;
    passes.cascadedShadows = none;
    passes.raytracedShadows = none;
    passes.lighting = flatShadePass;
    passes.ghosting = none;
    passes.limits = none;
    passes.combinedOutline = none;
    passes.postProcessing = copyToFinalImagePass;
    return passes;
}

FramePasses& framePasses() {
    static FramePasses passes = defaultFramePasses();
    return passes;
}

}  // namespace Tumbra::Renderer3D::OpenGL
