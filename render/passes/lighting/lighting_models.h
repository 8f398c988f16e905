#pragma once

#include <GL/glcorearb.h>

#include <cstdint>
#include <string>

#include "core/math/types.h"
#include "render/passes/lighting/pass_inputs.h"

// The lighting pass: one fullscreen draw that lights the G-buffer into its
// attachment "Lighting" with the Phong, physically based or matcap model.
// Pixels without geometry (zero normal) keep what the target held. Host
// thread only, with the context current.
namespace Tumbra::Renderer3D::OpenGL {

struct OpenGLFrameBuffer;
struct OpenGLShader;

/// What every lighting model reads.
struct LightingInputs {
    GBufferTextures gBuffer;
    GLuint shadow = 0;                    ///< shadow factor (red), 1 = lit
    GLuint occlusion = 0;                 ///< ambient-occlusion factor (red), 1 = unoccluded
    Math::Matrix4f view{1.0f};            ///< world to view
    Math::Vector3f lightDirection{0.0f};  ///< world, towards the light, unit length
    Math::Vector3f lightColor{1.0f};      ///< RGB, 0 to 1
    float ambientStrength = 0.0f;         ///< 0 to 1
    float diffuseStrength = 0.0f;         ///< 0 to 1
    float specularStrength = 0.0f;        ///< 0 to 1
};

/// The image-based environment and settings of the physically based model.
struct PbrInputs {
    GLuint irradianceMap = 0;       ///< cube map
    GLuint prefilterMap = 0;        ///< cube map, roughness over 5 levels
    GLuint brdfLut = 0;             ///< 2D, scale and bias by (N.V, roughness)
    float roughness = 0.5f;         ///< 0.0001 to 0.9999
    float metallic = 0.0f;          ///< 0.0001 to 0.9999
    bool useEnvironmentMap = true;  ///< reflections from the prefiltered map, else the gradient
    BackgroundColors background;    ///< the gradient reflected without the map
};

/// The matcap model's image and settings.
struct MatcapInputs {
    GLuint matcapArray = 0;  ///< 2D array of lit-sphere images
    int layer = 0;           ///< 0-based; beyond the last selects the last
    bool blendWithItemColor = false;
};

/// Draws one model into the target's attachment over the G-buffer's viewport.
void drawPhongLighting(OpenGLShader& program, const LightingInputs& inputs,
                       OpenGLFrameBuffer& target, const std::string& attachment);
void drawPbrLighting(OpenGLShader& program, const LightingInputs& inputs, const PbrInputs& pbr,
                     OpenGLFrameBuffer& target, const std::string& attachment);
void drawMatcapLighting(OpenGLShader& program, const LightingInputs& inputs,
                        const MatcapInputs& matcap, OpenGLFrameBuffer& target,
                        const std::string& attachment);

/// A roughness or metallic value as the shader takes it: below 0.0001 becomes
/// 0.0001, above 0.9999 becomes 0.9999.
float clampPbrFactor(double value);

/// The array layer of the option "matcapIndex" (1-based; 0 or less selects
/// the first) for an array of `layerCount` layers.
int matcapLayer(std::int32_t matcapIndex, std::uint32_t layerCount);

/// The frame's lighting: after an image barrier on OpenGL 4, the model of the
/// render state's `lightingModel`; any other value draws nothing.
void lightingPass();
/// The three models over the frame's resources ("GBuffer", "Shadow", "SSAO"
/// and the model's program and images); nothing when one is missing.
void lightingPhong();
void lightingPBR();
void lightingMatcap();

/// The frame's lighting inputs from the registries, the render state and the
/// back end; false when "GBuffer", "Shadow" or "SSAO" is missing.
bool frameLightingInputs(LightingInputs& inputs);

}  // namespace Tumbra::Renderer3D::OpenGL
