#include "render/passes/lighting/environment_map.h"

#include <algorithm>
#include <cmath>

#include "core/resources/resource_group.h"
#include "render/opengl/frame_buffer.h"
#include "render/opengl/gl_functions.h"
#include "render/opengl/opengl_renderer.h"
#include "render/opengl/registries.h"
#include "render/opengl/resource_access.h"
#include "render/opengl/static_meshes.h"

namespace Tumbra::Renderer3D::OpenGL {

namespace {

constexpr std::int32_t kBuiltInImageWidth = 512;

void attachFace(GLenum face, GLuint texture, GLint level) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, face, texture, level);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
}

/// Draws the six faces of one level of a cube map with the bound program.
void captureFaces(OpenGLShader& program, const OpenGLCubemap& cube, GLint level,
                  const OpenGLFrameBuffer& capture, bool checkFirst) {
    const std::uint32_t size = std::max<std::uint32_t>(cube.size >> level, 1);
    glViewport(0, 0, GLsizei(size), GLsizei(size));
    const std::array<Math::Matrix4f, 6> views = captureViews();
    for (GLenum face = 0; face < 6; ++face) {
        program.SetMat4("view", views[face]);
        attachFace(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, cube.texture, level);
        if (face == 0 && checkFirst) capture.CheckForErrors();
        glClear(GL_COLOR_BUFFER_BIT);
        drawCube();
    }
}

void beginCapture(OpenGLShader& program, const char* sampler, GLenum target, GLuint texture) {
    program.Bind();
    if (target == GL_TEXTURE_CUBE_MAP)
        program.BindTextureCubeMap(sampler, texture, 0);
    else
        program.BindTexture(sampler, texture, 0);
    program.SetMat4("projection", captureProjection());
}

Math::Vector3f skyRadiance(const Math::Vector3f& d) {
    const Math::Vector3f zenith(0.35f, 0.55f, 1.1f);
    const Math::Vector3f horizon(1.2f, 1.05f, 0.9f);
    const Math::Vector3f ground(0.28f, 0.24f, 0.2f);
    const Math::Vector3f sun = Math::normalize(Math::Vector3f(0.4f, 0.75f, 0.5f));
    Math::Vector3f color = d.y >= 0.0f ? horizon + (zenith - horizon) * std::pow(d.y, 0.5f)
                                       : ground + (horizon - ground) * std::exp(8.0f * d.y);
    const float toSun = std::max(Math::dot(d, sun), 0.0f);
    color += Math::Vector3f(1.0f, 0.9f, 0.75f) * (0.6f * std::pow(toSun, 32.0f));
    if (toSun > 0.9986f) color += Math::Vector3f(40.0f, 36.0f, 30.0f);
    return color;
}

}  // namespace

Math::Matrix4f lookAt(const Math::Vector3f& eye, const Math::Vector3f& target,
                      const Math::Vector3f& up) {
    const Math::Vector3f f = Math::normalize(target - eye);
    const Math::Vector3f s = Math::normalize(Math::cross(f, up));
    const Math::Vector3f u = Math::cross(s, f);
    Math::Matrix4f view(1.0f);
    for (int column = 0; column < 3; ++column) {
        view[column][0] = s[column];
        view[column][1] = u[column];
        view[column][2] = -f[column];
    }
    view[3][0] = -Math::dot(s, eye);
    view[3][1] = -Math::dot(u, eye);
    view[3][2] = Math::dot(f, eye);
    return view;
}

Math::Matrix4f captureProjection() {
    constexpr float kNear = 0.1f;
    constexpr float kFar = 10.0f;
    Math::Matrix4f projection(0.0f);
    projection[0][0] = 1.0f;  // 1 / tan(45 degrees)
    projection[1][1] = 1.0f;
    projection[2][2] = -(kFar + kNear) / (kFar - kNear);
    projection[2][3] = -1.0f;
    projection[3][2] = -2.0f * kFar * kNear / (kFar - kNear);
    return projection;
}

std::array<Math::Matrix4f, 6> captureViews() {
    const Math::Vector3f o(0.0f);
    using V = Math::Vector3f;
    return {lookAt(o, V(1, 0, 0), V(0, -1, 0)), lookAt(o, V(-1, 0, 0), V(0, -1, 0)),
            lookAt(o, V(0, 1, 0), V(0, 0, 1)),  lookAt(o, V(0, -1, 0), V(0, 0, -1)),
            lookAt(o, V(0, 0, 1), V(0, -1, 0)), lookAt(o, V(0, 0, -1), V(0, -1, 0))};
}

void prepareEnvironment(const EnvironmentTargets& targets, GLuint equirectangularImage) {
    const std::uint32_t largest = std::max(
        {targets.environmentMap->size, targets.irradianceMap->size, targets.prefilterMap->size});
    OpenGLFrameBuffer capture;
    capture.Create("TemporaryCaptureFrameBuffer", std::int32_t(largest), std::int32_t(largest));
    capture.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);

    beginCapture(*targets.toCubemap, "equirectangularMap", GL_TEXTURE_2D, equirectangularImage);
    captureFaces(*targets.toCubemap, *targets.environmentMap, 0, capture, true);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    targets.environmentMap->GenerateMipmaps();
    capture.Bind();

    beginCapture(*targets.irradiance, "environmentMap", GL_TEXTURE_CUBE_MAP,
                 targets.environmentMap->texture);
    captureFaces(*targets.irradiance, *targets.irradianceMap, 0, capture, false);

    beginCapture(*targets.prefilter, "environmentMap", GL_TEXTURE_CUBE_MAP,
                 targets.environmentMap->texture);
    const GLint maxLevel = GLint(std::floor(std::log2(double(targets.prefilterMap->size))));
    for (GLint level = 0; level <= maxLevel; ++level) {
        targets.prefilter->SetFloat("roughness", maxLevel > 0 ? float(level) / maxLevel : 0.0f);
        captureFaces(*targets.prefilter, *targets.prefilterMap, level, capture, false);
    }

    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           targets.brdfLut->texture, 0);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    capture.CheckForErrors();
    glViewport(0, 0, targets.brdfLut->width, targets.brdfLut->height);
    targets.brdf->Bind();
    glClear(GL_COLOR_BUFFER_BIT);
    drawQuad();

    capture.Reset();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDepthMask(GL_TRUE);
}

void preFilterHdrTexture(const std::string& fileName) {
    EnvironmentTargets targets;
    targets.environmentMap = getCubemap("EnvironmentMap");
    targets.prefilterMap = getCubemap("PrefilterMap");
    targets.irradianceMap = getCubemap("IrradianceMap");
    targets.brdf = getShader("Brdf");
    targets.toCubemap = getShader("HdrToCubemap");
    targets.irradiance = getShader("HdrIrradiance");
    targets.prefilter = getShader("HdrPrefilter");
    targets.brdfLut = getTexture("BrdfLUT");
    if (!targets.environmentMap || !targets.prefilterMap || !targets.irradianceMap ||
        !targets.brdf || !targets.toCubemap || !targets.irradiance || !targets.prefilter ||
        !targets.brdfLut)
        return;
    OpenGLTexture image;
    if (resourceGroup().hasFile(fileName)) {
        image.CreateFromResource(fileName);
    } else {
        const std::vector<float> texels = builtInEnvironmentImage(kBuiltInImageWidth);
        image.Create(kBuiltInImageWidth, kBuiltInImageWidth / 2, GL_RGB16F, GL_RGB, GL_FLOAT,
                     GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, texels.data());
    }
    if (image.texture != 0) prepareEnvironment(targets, image.texture);
    image.Reset();
}

void prepareEnvironmentOnce() {
    // The maps belong to the running renderer: a new one fills its own.
    bool& prepared = renderer().environmentPrepared;
    if (prepared) return;
    prepared = true;
    preFilterHdrTexture(kEnvironmentImageName);
}

std::vector<float> builtInEnvironmentImage(std::int32_t width) {
    const std::int32_t height = width / 2;
    constexpr float kPi = 3.14159265359f;
    std::vector<float> texels;
    texels.reserve(std::size_t(width) * std::size_t(height) * 3);
    for (std::int32_t row = 0; row < height; ++row) {
        const float latitude = ((float(row) + 0.5f) / float(height) - 0.5f) * kPi;
        for (std::int32_t column = 0; column < width; ++column) {
            const float longitude = ((float(column) + 0.5f) / float(width) - 0.5f) * 2.0f * kPi;
            const Math::Vector3f d(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                                   std::cos(latitude) * std::sin(longitude));
            const Math::Vector3f color = skyRadiance(d);
            texels.insert(texels.end(), {color.r, color.g, color.b});
        }
    }
    return texels;
}

}  // namespace Tumbra::Renderer3D::OpenGL
