#pragma once

#include <cstdint>

#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/color.h"

/// How a viewport lights its shaded drawing.
enum class TmLightingModel : std::int16_t {
    kPhong = 0,   ///< ambient, diffuse and specular terms
    kPBR = 1,     ///< physically based, roughness and metalness
    kMatcap = 2,  ///< a material-capture texture
};

/// What a viewport draws behind the scene.
enum class TmRenderEnvironment : std::int32_t {
    kConstant = 0,        ///< `backgroundColor`
    kGradient = 1,        ///< sky, horizon and ground colours
    kEnvironmentMap = 2,  ///< an environment texture
};

/// A viewport's drawing settings, its camera and its projection, written by
/// the viewport compute.
struct TmViewportComponent {
    /// The camera it looks through; 0 until the first compute.
    Tumbra::ecs::entity camera{0u};
    TmLightingModel lightingModel = TmLightingModel::kPhong;
    std::int32_t lightSize = 0;  ///< ray-traced light size, 0 to 16
    double maxRayCountMillions = 0.0;
    bool denoiseImage = false;
    std::int32_t denoiseIterations = 0;
    double pbrRoughness = 0.0;                    ///< 0 to 1
    double pbrMetallic = 0.0;                     ///< 0 to 1
    double lightAmbientStrength = 0.0;            ///< 0 to 1
    double lightSpecularStrength = 0.0;           ///< 0 to 1
    double lightDiffuseStrength = 0.0;            ///< 0 to 1
    Tumbra::Math::Vector3f lightDirection{0.0f};  ///< world space, each -1 to 1
    TmColor lightColor;
    /// A TmRenderEnvironment value.
    std::int32_t environment = 0;
    std::int32_t width = 0;   ///< pixels
    std::int32_t height = 0;  ///< pixels
    std::int32_t x = 0;       ///< pixels
    std::int32_t y = 0;       ///< pixels
    /// Camera space to clip space, from the camera's lens and this size.
    Tumbra::Math::Matrix4d projectionMatrix{1.0};
    TmColor backgroundColor;
    TmColor backgroundSky;
    TmColor backgroundHorizon;
    TmColor backgroundGround;
    bool drawGrid = false;
    bool drawShadows = false;
    bool drawSSAO = false;
    bool drawShaded = false;
    bool smoothShading = false;
    bool lightFollowsCamera = false;
};
