#pragma once

#include <GL/glcorearb.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/math/types.h"
#include "render/gl_test.h"
#include "render/passes/lighting/pass_inputs.h"
#include "render/passes/synthetic_scene.h"

namespace PassTest {

/// A GL texture of the context, deleted with the object.
class Texture {
public:
    Texture(std::int32_t width, std::int32_t height, GLenum internalFormat, GLenum filter);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    GLuint name() const { return texture_; }

private:
    GLuint texture_ = 0;
};

/// Writes RGBA floats (or one channel with `format` GL_RED) into a texture.
void upload(GLuint texture, std::int32_t width, std::int32_t height, const std::vector<float>& data,
            GLenum format = GL_RGBA);
/// Reads a whole texture back as floats of `format` (GL_RGBA or GL_RED).
std::vector<float> readBack(GLuint texture, std::int32_t width, std::int32_t height,
                            GLenum format = GL_RGBA);
/// Saves RGBA floats (0 to 1, rows from the bottom) as a PNG below the test
/// build folder ("passes/<name>.png"); returns the path.
std::string savePng(const std::string& name, std::int32_t width, std::int32_t height,
                    const std::vector<float>& rgba, int channels = 4);

/// A test with the renderer started on a headless context for a render
/// target of the camera's size: every framebuffer, program and texture of
/// start-up exists.
class RendererTest : public GLTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the renderer on the API with a render target of width x height.
    void start(TmRenderStateComponent::DrawAPI api, std::int32_t width, std::int32_t height);
    /// Fills "GBuffer" from a CPU G-buffer and returns its textures.
    Tumbra::Renderer3D::OpenGL::GBufferTextures fillGBuffer(const CpuGBuffer& cpu);

    bool started_ = false;
};

}  // namespace PassTest
