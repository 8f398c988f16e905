#pragma once

#include <GL/glcorearb.h>

#include <cstdint>
#include <vector>

#include "core/math/types.h"
#include "render/passes/lighting/pass_inputs.h"

// Cascaded shadow maps: the casters of each cascade drawn into its depth map
// from the light, then the per-pixel shadow factor (red, 1 = lit) with a
// slope-scaled bias per cascade and 3 x 3 percentage-closer filtering.
// Host thread only, with the context current.
namespace Tumbra::Renderer3D::OpenGL {

struct OpenGLFrameBuffer;
struct OpenGLShader;
struct OpenGLShadowMap;

/// One indexed triangle draw of a shadow caster (32-bit indices).
struct CasterDraw {
    Math::Matrix4f model{1.0f};  ///< model to world
    GLuint vertexArray = 0;      ///< with `Vertex` attributes
    GLsizei indexCount = 0;
    std::int64_t firstIndex = 0;  ///< into the bound index buffer
    GLint baseVertex = 0;
};

/// Draws each cascade's casters into its depth map (resolution x resolution
/// pixels) with the light-space matrix of the same index; cascades without
/// a map are skipped. Leaves face culling on (back faces).
void renderShadowMaps(OpenGLShader& depthProgram, const std::vector<OpenGLShadowMap*>& maps,
                      const std::vector<Math::Matrix4f>& lightSpaceMatrices,
                      const std::vector<std::vector<CasterDraw>>& casters, std::int32_t resolution);

/// What the shadow factor is computed from.
struct CascadeInputs {
    GBufferTextures gBuffer;
    std::vector<GLuint> shadowMaps;                  ///< depth textures, one per cascade
    std::vector<float> splits;                       ///< view-space depth ending each cascade
    std::vector<Math::Matrix4f> lightSpaceMatrices;  ///< world to the light's clip space
    Math::Matrix4f view{1.0f};                       ///< world to view
    Math::Vector3f lightDirection{0.0f};             ///< towards the light, unit length
    float farPlane = 1000.0f;                        ///< scene units
    float biasScale = 1.0f;                          ///< shadowBiasScale of the camera
};

/// How much the depth bias grows with the scene: the camera's distance from
/// its pivot over the 25 units the bias constants are made for, at least 1
/// (the ray-traced shadows scale their minimum distance alike).
float shadowBiasScale(float cameraDistance);

/// Writes the shadow factor into the target's attachment over the viewport.
/// Pixels beyond the last split are lit.
void drawCascadeShadowFactor(OpenGLShader& program, const CascadeInputs& inputs,
                             OpenGLFrameBuffer& target, const char* attachment);

/// The frame's cascaded shadows into "Shadow"/"Shadow" when the render
/// state's `drawShadows` is set; otherwise clears it to (1, 0, 0, 1).
void cascadedShadowMappingPass();
void _renderCascadedShadowMaps();
void _computeShadowFactor();

}  // namespace Tumbra::Renderer3D::OpenGL
