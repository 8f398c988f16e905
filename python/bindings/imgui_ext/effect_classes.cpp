#include "python/bindings/imgui_ext/effect_classes.h"

#include <optional>
#include <tuple>

namespace Tumbra::Bindings::imgui_ext {

namespace py = pybind11;

namespace {

using Effects = std::tuple<TmGlowParams, TmGaussianBlurParams, TmColoriseParams, TmDropShadowParams,
                           TmOpacityParams>;

/// A copy of `item` as the first of the effect types it is an instance of.
template <std::size_t I = 0>
std::optional<Renderer2D::effect> asEffect(py::handle item) {
    if constexpr (I == std::tuple_size_v<Effects>) {
        return std::nullopt;
    } else {
        using Params = std::tuple_element_t<I, Effects>;
        if (py::isinstance<Params>(item)) return Renderer2D::effect(item.cast<Params>());
        return asEffect<I + 1>(item);
    }
}

}  // namespace

void defineEffectClasses(py::module_& m) {
    py::class_<TmGlowParams>(m, "GlowParams")
        .def(py::init<>())
        .def_readwrite("radius", &TmGlowParams::radius)
        .def_readwrite("intensity", &TmGlowParams::intensity)
        .def_readwrite("spread", &TmGlowParams::spread)
        .def_readwrite("samples", &TmGlowParams::samples);
    py::class_<TmGaussianBlurParams>(m, "GaussianBlurParams")
        .def(py::init<>())
        .def_readwrite("radius", &TmGaussianBlurParams::radius)
        .def_readwrite("samples", &TmGaussianBlurParams::samples);
    py::class_<TmColoriseParams>(m, "ColoriseParams")
        .def(py::init<>())
        .def_readwrite("hue", &TmColoriseParams::hue)
        .def_readwrite("lightness", &TmColoriseParams::lightness)
        .def_readwrite("saturation", &TmColoriseParams::saturation);
    py::class_<TmDropShadowParams>(m, "DropShadowParams")
        .def(py::init<>())
        .def_readwrite("color", &TmDropShadowParams::color)
        .def_readwrite("offset", &TmDropShadowParams::offset)
        .def_readwrite("radius", &TmDropShadowParams::radius)
        .def_readwrite("samples", &TmDropShadowParams::samples)
        .def_readwrite("spread", &TmDropShadowParams::spread);
    py::class_<TmOpacityParams>(m, "OpacityParams")
        .def(py::init<>())
        .def_readwrite("opacity", &TmOpacityParams::opacity);
}

Renderer2D::EffectList effectList(py::handle effects) {
    Renderer2D::EffectList list;
    if (effects.is_none()) return list;
    for (py::handle item : py::iter(effects)) {
        std::optional<Renderer2D::effect> effect = asEffect(item);
        if (!effect) throw py::type_error("Unsupported draw list effect type");
        list.push_back(*effect);
    }
    return list;
}

}  // namespace Tumbra::Bindings::imgui_ext
