#pragma once

#include <pybind11/pybind11.h>

#include "interface/2d_effects/effect_params.h"

// The five effect parameter classes of tumbrac.imgui_ext and the conversion
// of a Python effect list into the renderer's.
namespace Tumbra::Bindings::imgui_ext {

/// GlowParams, GaussianBlurParams, ColoriseParams, DropShadowParams and
/// OpacityParams, in that order, with their defaults.
void defineEffectClasses(pybind11::module_& m);

/// The effects of `effects` (None for none) in their order, each a copy of
/// an instance of one of the five classes, tested in class order. Throws
/// pybind11::type_error "Unsupported draw list effect type" for any other
/// element, and the binding layer's TypeError for a non-iterable.
Renderer2D::EffectList effectList(pybind11::handle effects);

}  // namespace Tumbra::Bindings::imgui_ext
