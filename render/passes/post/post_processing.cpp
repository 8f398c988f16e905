#include "render/passes/post/post_processing.h"

#include "core/context/registry.h"
#include "render/backend/frame_state.h"
#include "render/opengl/fixed_vertex_arrays.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/registries.h"
#include "render/opengl/static_meshes.h"
#include "render/passes/post/random_int.h"

namespace Tumbra::Renderer3D::OpenGL {

void drawPostProcessing(OpenGLShader& program, const PostInputs& inputs, OpenGLFrameBuffer& target,
                        const char* attachment) {
    glViewport(0, 0, inputs.viewportWidth, inputs.viewportHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    program.Bind();
    program.SetInt("u_noiseSeed", inputs.noiseSeed);
    target.Bind();
    target.DrawBuffer(attachment);
    program.SetFloat("u_viewportWidth", float(inputs.viewportWidth));
    program.SetFloat("u_viewportHeight", float(inputs.viewportHeight));
    program.SetFloat("u_gBufferWidth", float(inputs.width));
    program.SetFloat("u_gBufferHeight", float(inputs.height));
    program.BindTexture("u_lightingTexture", inputs.lighting, 0);
    program.BindTexture("u_normalTexture", inputs.normal, 1);
    program.BindTexture("u_blueNoiseTexture", inputs.blueNoise, 2);
    program.BindTexture("u_blueNoise256Texture", inputs.blueNoise256, 3);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_CULL_FACE);
    drawQuad();
}

int randomInt(int min, int max) {
    static std::mt19937 engine = seededEngine();  // process-wide (random_int.h)
    return uniformInt(engine, min, max);
}

int refreshedNoiseSeed(int seed, int (*draw)(int, int)) {
    return Backend::frameStateIsDirty() ? draw(0, kMaxNoiseSeed) : seed;
}

void postProcessingPass() {
    static int seed = 0;  // process-wide, redrawn on changed frames (random_int.h)
    OpenGLFrameBuffer* finalImage = getFrameBuffer("FinalImage");
    OpenGLFrameBuffer* gBuffer = getFrameBuffer("GBuffer");
    OpenGLShader* program = getShader("PostProcessing");
    OpenGLTexture* blueNoise = getTexture("BlueNoise");
    OpenGLTexture* blueNoise256 = getTexture("BlueNoise256");
    if (finalImage == nullptr || gBuffer == nullptr || program == nullptr || blueNoise == nullptr ||
        blueNoise256 == nullptr)
        return;
    const auto& state = TmGlobals->get<TmRenderStateComponent>();
    seed = refreshedNoiseSeed(seed, randomInt);
    PostInputs inputs;
    inputs.lighting = gBuffer->GetColorAttachmentHandleByName("Lighting");
    inputs.normal = gBuffer->GetColorAttachmentHandleByName("Normal");
    inputs.blueNoise = blueNoise->texture;
    inputs.blueNoise256 = blueNoise256->texture;
    inputs.width = gBuffer->GetWidth();
    inputs.height = gBuffer->GetHeight();
    inputs.viewportWidth = state.viewportWidth;
    inputs.viewportHeight = state.viewportHeight;
    inputs.noiseSeed = seed;
    drawPostProcessing(*program, inputs, *finalImage, "PostProcessed");
}

void emscriptenBlitFramebuffer(OpenGLFrameBuffer* src, OpenGLFrameBuffer* dst,
                               const char* srcAttachment, const char* dstAttachment, int srcWidth,
                               int srcHeight, int dstWidth, int dstHeight) {
    OpenGLShader* blur = getShader("BlurSimple");
    OpenGLShader* blit = getShader("BlurBlit");
    if (src == nullptr || dst == nullptr || blur == nullptr || blit == nullptr) return;
    dst->Bind();
    dst->DrawBuffer(dstAttachment);
    blit->Bind();
    blit->BindTexture("u_inputTexture", src->GetColorAttachmentHandleByName(srcAttachment), 0);
    blit->SetFloat("u_srcWidth", float(srcWidth));
    blit->SetFloat("u_srcHeight", float(srcHeight));
    blit->SetFloat("u_dstWidth", float(dstWidth));
    blit->SetFloat("u_dstHeight", float(dstHeight));
    drawFullscreenTriangle(dstWidth, dstHeight);
    blur->Bind();
}

}  // namespace Tumbra::Renderer3D::OpenGL
