#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "python/bindings/components/component_classes.h"
#include "python/bindings/components/field_binder.h"

// The render state and the application state: fields the renderer and the
// host's time hooks fill, with the few that scripts set, and the styles and
// playback modes as plain integers on the class.

namespace Tumbra::Bindings::components {

namespace py = pybind11;

namespace {

using DisplayStyle = TmRenderStateComponent::DisplayStyle;
using PlaybackMode = TmApplicationStateComponent::PlaybackMode;

template <typename E>
auto underlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

/// The style of a script's integer: one of the class's kDisplay values.
DisplayStyle displayStyle(std::int16_t value) {
    if (value < underlying(DisplayStyle::kDisplayOff) ||
        value > underlying(DisplayStyle::kDisplayDefaultMaterial))
        throw py::value_error(std::to_string(value) + " is not a display style");
    return static_cast<DisplayStyle>(value);
}

void defineRenderStateConstants(py::class_<TmRenderStateComponent>& cls) {
    for (const auto& [name, style] :
         {std::pair{"kDisplayOff", DisplayStyle::kDisplayOff},
          {"kDisplayBoundingBox", DisplayStyle::kDisplayBoundingBox},
          {"kDisplayWireFrame", DisplayStyle::kDisplayWireFrame},
          {"kDisplayShaded", DisplayStyle::kDisplayShaded},
          {"kDisplayDefaultMaterial", DisplayStyle::kDisplayDefaultMaterial}})
        cls.attr(name) = underlying(style);
    using E = TmRenderStateComponent::DrawAPI;
    defineEnum<E>(cls, "DrawAPI",
                  {{"kNone", E::kNone},
                   {"kDirectX11", E::kDirectX11},
                   {"kVulkan", E::kVulkan},
                   {"kWebGPU", E::kWebGPU},
                   {"kOpenGL4", E::kOpenGL4},
                   {"kWebGL2", E::kWebGL2}});
}

}  // namespace

void defineRenderState(py::class_<TmRenderStateComponent>& cls) {
    using C = TmRenderStateComponent;
    defineRenderStateConstants(cls);
    bindFields<&C::projectionMatrix, &C::viewMatrix, &C::viewInverseMatrix,
               &C::viewProjectionMatrix, &C::viewProjectionTranspose, &C::nearPlane, &C::farPlane,
               &C::motionBlurScale, &C::lightDirection, &C::lightColor, &C::lightSize,
               &C::lightFollowsCamera, &C::lightDiffuseStrength, &C::lightAmbientStrength,
               &C::lightSpecularStrength, &C::shadowMapResolution>(cls);
    bindFields<&C::smoothShading, &C::defaultLight, &C::drawShadows, &C::drawMotionBlur,
               &C::drawAnimation, &C::maxRayCountMillions, &C::denoiseImage, &C::denoiseIterations,
               &C::pbrRoughness, &C::pbrMetallic, &C::environment, &C::backgroundSky,
               &C::backgroundHorizon, &C::backgroundGround, &C::isOrthographic>(cls);
    bindFields<&C::windowWidth, &C::windowHeight, &C::viewportPositionX, &C::viewportPositionY,
               &C::viewportWidth, &C::viewportHeight, &C::api, &C::depthOffset>(cls);
    cls.def_property(
        "displayStyle",
        [](const C& state) { return static_cast<std::int16_t>(underlying(state.displayStyle)); },
        [](C& state, std::int16_t value) { state.displayStyle = displayStyle(value); });
}

void defineApplicationState(py::class_<TmApplicationStateComponent>& cls) {
    using C = TmApplicationStateComponent;
    for (const auto& [name, mode] : {std::pair{"kStop", PlaybackMode::kStop},
                                     {"kReturn", PlaybackMode::kReturn},
                                     {"kLoop", PlaybackMode::kLoop},
                                     {"kPingPong", PlaybackMode::kPingPong},
                                     {"kIgnore", PlaybackMode::kIgnore}})
        cls.attr(name) = underlying(mode);
    cls.def_property_readonly("playbackMode",
                              [](const C& state) { return underlying(state.playbackMode); });
    bindFields<&C::globalScale, &C::dpiScale, &C::resolutionScale, &C::isBusy, &C::isAhead,
               &C::isPlaying, &C::isScrubbing, &C::isRecording, &C::isExiting, &C::timeHasPassed>(
        cls);
    bindFields<&C::playbackRate, &C::refreshRate, &C::currentFrame, &C::startFrame, &C::endFrame,
               &C::minFrame, &C::maxFrame, &C::tick, &C::currentTime, &C::previousTime,
               &C::deltaTime, &C::isNavigating>(cls);
}

}  // namespace Tumbra::Bindings::components
