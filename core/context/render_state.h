#pragma once

#include <array>
#include <cstdint>

#include "core/components/viewport_component.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/bounding_box.h"
#include "core/shared/color.h"

/// Render settings and the current view; the renderer fills them per viewport.
struct TmRenderStateComponent {
    enum class DrawAPI : std::uint16_t {
        kNone = 0,
        kDirectX11 = 1,
        kVulkan = 3,
        kWebGPU = 4,
        kOpenGL4 = 5,
        kWebGL2 = 6,
    };

    enum class DisplayStyle : std::uint16_t {
        kDisplayOff = 0,
        kDisplayBoundingBox = 1,
        kDisplayWireFrame = 2,
        kDisplayShaded = 3,
        kDisplayDefaultMaterial = 4,
    };

    using Matrix4d = Tumbra::Math::Matrix4d;
    using Vector3f = Tumbra::Math::Vector3f;

    DrawAPI api = DrawAPI::kNone;
    DisplayStyle displayStyle = DisplayStyle::kDisplayShaded;
    std::uint16_t shadowMode = 0;  ///< 0 none, else 1 or 2 (2 only with kOpenGL4)
    TmLightingModel lightingModel = TmLightingModel::kPBR;
    Matrix4d projectionMatrix{1.0};
    Matrix4d viewMatrix{1.0};
    Matrix4d viewInverseMatrix{1.0};
    Matrix4d viewProjectionMatrix{1.0};
    Matrix4d viewProjectionTranspose{1.0};
    Matrix4d previousViewProjectionMatrix{1.0};
    TmBoundingBox frustumBoundingBox;  ///< world-space bounds of the view frustum
    std::array<float, 4> viewportFactors{1.0f, 1.0f, 1.0f, 1.0f};
    bool isOrthographic = false;
    std::int32_t windowWidth = 0;
    std::int32_t windowHeight = 0;
    std::int32_t viewportPositionX = 0;
    std::int32_t viewportPositionY = 0;
    std::int32_t viewportWidth = 0;
    std::int32_t viewportHeight = 0;
    Tumbra::ecs::entity viewportEntity{Tumbra::ecs::null};  ///< the viewport last set
    double fieldOfView = static_cast<double>(1.57f);        ///< copied from that viewport's camera
    float nearPlane = 10.0f;
    float farPlane = 1000.0f;
    float cameraDistance = 25.0f;  ///< the camera's distance from its pivot, scene units
    float depthOffset = 0.001f;
    float motionBlurScale = 0.5f;
    Vector3f lightDirection{0.6f, -0.6f, -1.0f};
    Vector3f lightColor{1.0f, 1.0f, 1.0f};
    std::int32_t lightSize = 6;
    bool lightFollowsCamera = true;
    float lightDiffuseStrength = 0.5f;
    float lightAmbientStrength = 0.6f;
    float lightSpecularStrength = 0.05f;
    std::int32_t shadowMapResolution = 4096;
    double maxRayCountMillions = 5.0;
    bool denoiseImage = false;
    std::int32_t denoiseIterations = 4;
    double pbrRoughness = 0.8;
    double pbrMetallic = 0.1;
    TmRenderEnvironment environment = TmRenderEnvironment::kEnvironmentMap;
    TmColor backgroundSky{0.9f, 0.6f, 0.4f, 1.0f};
    TmColor backgroundHorizon{0.16f, 0.12f, 0.09f, 1.0f};
    TmColor backgroundGround{0.1f, 0.15f, 0.2f, 1.0f};
    bool smoothShading = true;
    bool defaultLight = true;
    bool drawShadows = false;
    bool drawMotionBlur = true;
    bool drawSSAO = true;  ///< screen-space ambient occlusion
    bool drawAnimation = false;

    friend bool operator==(const TmRenderStateComponent&, const TmRenderStateComponent&) = default;
};
