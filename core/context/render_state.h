#pragma once

#include <array>
#include <cstdint>

#include "core/components/field_table.h"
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
    Vector3f lightDirection{0.6f, -0.6f,
                            -1.0f};  ///< camera space while lightFollowsCamera, else world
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

/// Filled by the renderer; scripts set the drawing interface, the display
/// style and the depth offset.
template <>
struct TmFieldTable<TmRenderStateComponent> {
    using C = TmRenderStateComponent;
    static constexpr std::tuple kFields{
        TmComponentField("api", &C::api),
        TmComponentField("displayStyle", &C::displayStyle),
        TmComponentField("shadowMode", &C::shadowMode).readOnly(),
        TmComponentField("lightingModel", &C::lightingModel).readOnly(),
        TmComponentField("projectionMatrix", &C::projectionMatrix).readOnly(),
        TmComponentField("viewMatrix", &C::viewMatrix).readOnly(),
        TmComponentField("viewInverseMatrix", &C::viewInverseMatrix).readOnly(),
        TmComponentField("viewProjectionMatrix", &C::viewProjectionMatrix).readOnly(),
        TmComponentField("viewProjectionTranspose", &C::viewProjectionTranspose).readOnly(),
        TmComponentField("previousViewProjectionMatrix", &C::previousViewProjectionMatrix)
            .readOnly(),
        TmComponentField("frustumBoundingBox", &C::frustumBoundingBox).readOnly(),
        TmComponentField("viewportFactors", &C::viewportFactors).readOnly(),
        TmComponentField("isOrthographic", &C::isOrthographic).readOnly(),
        TmComponentField("windowWidth", &C::windowWidth).inUnit("pixels"),
        TmComponentField("windowHeight", &C::windowHeight).inUnit("pixels"),
        TmComponentField("viewportPositionX", &C::viewportPositionX).inUnit("pixels").readOnly(),
        TmComponentField("viewportPositionY", &C::viewportPositionY).inUnit("pixels").readOnly(),
        TmComponentField("viewportWidth", &C::viewportWidth).inUnit("pixels").readOnly(),
        TmComponentField("viewportHeight", &C::viewportHeight).inUnit("pixels").readOnly(),
        TmComponentField("viewportEntity", &C::viewportEntity).readOnly(),
        TmComponentField("fieldOfView", &C::fieldOfView).inUnit("rad").readOnly(),
        TmComponentField("nearPlane", &C::nearPlane).inUnit("scene units").readOnly(),
        TmComponentField("farPlane", &C::farPlane).inUnit("scene units").readOnly(),
        TmComponentField("cameraDistance", &C::cameraDistance).inUnit("scene units").readOnly(),
        TmComponentField("depthOffset", &C::depthOffset),
        TmComponentField("motionBlurScale", &C::motionBlurScale).readOnly(),
        TmComponentField("lightDirection", &C::lightDirection).readOnly(),
        TmComponentField("lightColor", &C::lightColor).readOnly(),
        TmComponentField("lightSize", &C::lightSize).readOnly(),
        TmComponentField("lightFollowsCamera", &C::lightFollowsCamera).readOnly(),
        TmComponentField("lightDiffuseStrength", &C::lightDiffuseStrength).readOnly(),
        TmComponentField("lightAmbientStrength", &C::lightAmbientStrength).readOnly(),
        TmComponentField("lightSpecularStrength", &C::lightSpecularStrength).readOnly(),
        TmComponentField("shadowMapResolution", &C::shadowMapResolution)
            .inUnit("pixels")
            .readOnly(),
        TmComponentField("maxRayCountMillions", &C::maxRayCountMillions).readOnly(),
        TmComponentField("denoiseImage", &C::denoiseImage).readOnly(),
        TmComponentField("denoiseIterations", &C::denoiseIterations).readOnly(),
        TmComponentField("pbrRoughness", &C::pbrRoughness).readOnly(),
        TmComponentField("pbrMetallic", &C::pbrMetallic).readOnly(),
        TmComponentField("environment", &C::environment).readOnly(),
        TmComponentField("backgroundSky", &C::backgroundSky).readOnly(),
        TmComponentField("backgroundHorizon", &C::backgroundHorizon).readOnly(),
        TmComponentField("backgroundGround", &C::backgroundGround).readOnly(),
        TmComponentField("smoothShading", &C::smoothShading).readOnly(),
        TmComponentField("defaultLight", &C::defaultLight).readOnly(),
        TmComponentField("drawShadows", &C::drawShadows).readOnly(),
        TmComponentField("drawMotionBlur", &C::drawMotionBlur).readOnly(),
        TmComponentField("drawSSAO", &C::drawSSAO).readOnly(),
        TmComponentField("drawAnimation", &C::drawAnimation).readOnly(),
    };
};
