#pragma once

#include <GL/glcorearb.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/math/types.h"

// The image-based environment of the physically based model: an
// equirectangular HDR image turned into an environment cube map, its diffuse
// irradiance and GGX-prefiltered cube maps, and the split-sum BRDF table.
// Host thread only, with the context current.
namespace Tumbra::Renderer3D::OpenGL {

struct OpenGLCubemap;
struct OpenGLShader;
struct OpenGLTexture;

/// The environment image the physically based model is prepared from.
inline constexpr const char* kEnvironmentImageName = "newport_loft.hdr";

/// The view matrix of a camera at `eye` looking at `target` with `up`:
/// rows s, u, -f with f = normalize(target - eye), s = normalize(f x up),
/// u = s x f; translation (-s.eye, -u.eye, f.eye).
Math::Matrix4f lookAt(const Math::Vector3f& eye, const Math::Vector3f& target,
                      const Math::Vector3f& up);

/// The projection of a cube face: 90 degrees, aspect 1, near 0.1, far 10.
Math::Matrix4f captureProjection();

/// The views of the six faces in GL's face order (+x, -x, +y, -y, +z, -z).
std::array<Math::Matrix4f, 6> captureViews();

/// The programs and targets of the preparation; each cube map and the table
/// have their storage, their sizes come from them.
struct EnvironmentTargets {
    OpenGLShader* toCubemap = nullptr;   ///< "HdrToCubemap"
    OpenGLShader* irradiance = nullptr;  ///< "HdrIrradiance"
    OpenGLShader* prefilter = nullptr;   ///< "HdrPrefilter"
    OpenGLShader* brdf = nullptr;        ///< "Brdf"
    OpenGLCubemap* environmentMap = nullptr;
    OpenGLCubemap* irradianceMap = nullptr;
    OpenGLCubemap* prefilterMap = nullptr;  ///< with its full mipmap chain
    OpenGLTexture* brdfLut = nullptr;       ///< two channels or more
};

/// Fills the targets from an equirectangular image (a 2D texture). Leaves
/// framebuffer 0 bound, depth writes on and the depth test off.
void prepareEnvironment(const EnvironmentTargets& targets, GLuint equirectangularImage);

/// Prepares the registries' "EnvironmentMap", "IrradianceMap",
/// "PrefilterMap" and "BrdfLUT" from an image of the resource group; when
/// the group has no file of that name, from the built-in environment image.
/// Nothing when a target or program is missing; an image that does not
/// decode leaves the targets unfilled (the decoder says why).
void preFilterHdrTexture(const std::string& fileName);

/// `preFilterHdrTexture(kEnvironmentImageName)` on the first call of the
/// running renderer, whatever its outcome; nothing afterwards. The physically based
/// lighting and the environment background both call it first, so that the
/// first frame's background shows the environment too.
void prepareEnvironmentOnce();

/// The built-in environment image: an equirectangular sky over a ground
/// with a sun, `width` x `width / 2` texels of RGB radiance (linear, the sun
/// far above 1), rows from the bottom (down) up, as the capture samples it.
std::vector<float> builtInEnvironmentImage(std::int32_t width);

}  // namespace Tumbra::Renderer3D::OpenGL
