#pragma once

#include <cstdint>

#include "core/components/enum_names.h"
#include "core/components/field_table.h"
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

template <>
struct TmEnumNames<TmLightingModel> {
    static constexpr TmEnumName<TmLightingModel> kNames[] = {{TmLightingModel::kPhong, "Phong"},
                                                             {TmLightingModel::kPBR, "PBR"},
                                                             {TmLightingModel::kMatcap, "Matcap"}};
    static constexpr const char* kOther = "Unknown";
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
    double pbrRoughness = 0.0;           ///< 0 to 1
    double pbrMetallic = 0.0;            ///< 0 to 1
    double lightAmbientStrength = 0.0;   ///< 0 to 1
    double lightSpecularStrength = 0.0;  ///< 0 to 1
    double lightDiffuseStrength = 0.0;   ///< 0 to 1
    Tumbra::Math::Vector3f lightDirection{
        0.0f};  ///< each -1 to 1; camera space while the light follows the camera, else world
    TmColor lightColor;
    TmRenderEnvironment environment = TmRenderEnvironment::kConstant;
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

/// Written by the viewport compute.
template <>
struct TmFieldTable<TmViewportComponent> {
    using C = TmViewportComponent;
    static constexpr std::tuple kFields{
        TmComponentField("camera", &C::camera).readOnly(),
        TmComponentField("lightingModel", &C::lightingModel).readOnly(),
        TmComponentField("lightSize", &C::lightSize).between(0, 16).readOnly(),
        TmComponentField("maxRayCountMillions", &C::maxRayCountMillions).readOnly(),
        TmComponentField("denoiseImage", &C::denoiseImage).readOnly(),
        TmComponentField("denoiseIterations", &C::denoiseIterations).readOnly(),
        TmComponentField("pbrRoughness", &C::pbrRoughness).between(0, 1).readOnly(),
        TmComponentField("pbrMetallic", &C::pbrMetallic).between(0, 1).readOnly(),
        TmComponentField("lightAmbientStrength", &C::lightAmbientStrength).between(0, 1).readOnly(),
        TmComponentField("lightSpecularStrength", &C::lightSpecularStrength)
            .between(0, 1)
            .readOnly(),
        TmComponentField("lightDiffuseStrength", &C::lightDiffuseStrength).between(0, 1).readOnly(),
        TmComponentField("lightDirection", &C::lightDirection).between(-1, 1).readOnly(),
        TmComponentField("lightColor", &C::lightColor).readOnly(),
        TmComponentField("environment", &C::environment).readOnly(),
        TmComponentField("width", &C::width).inUnit("pixels").readOnly(),
        TmComponentField("height", &C::height).inUnit("pixels").readOnly(),
        TmComponentField("x", &C::x).inUnit("pixels").readOnly(),
        TmComponentField("y", &C::y).inUnit("pixels").readOnly(),
        TmComponentField("projectionMatrix", &C::projectionMatrix).readOnly(),
        TmComponentField("backgroundColor", &C::backgroundColor).readOnly(),
        TmComponentField("backgroundSky", &C::backgroundSky).readOnly(),
        TmComponentField("backgroundHorizon", &C::backgroundHorizon).readOnly(),
        TmComponentField("backgroundGround", &C::backgroundGround).readOnly(),
        TmComponentField("drawGrid", &C::drawGrid).readOnly(),
        TmComponentField("drawShadows", &C::drawShadows).readOnly(),
        TmComponentField("drawSSAO", &C::drawSSAO).readOnly(),
        TmComponentField("drawShaded", &C::drawShaded).readOnly(),
        TmComponentField("smoothShading", &C::smoothShading).readOnly(),
        TmComponentField("lightFollowsCamera", &C::lightFollowsCamera).readOnly(),
    };
};
