#include "python/bindings/render/render_module.h"

#include <ostream>
#include <string>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/logging/loggers.h"
#include "core/math/transform.h"
#include "interface/renderer5d/renderer5d.h"
#include "python/bindings/casters.h"
#include "python/bindings/render/immediate_module.h"
#include "render/backend/projections.h"
#include "render/drawables/outline_drawables.h"
#include "render/drawables/trail_drawables.h"
#include "render/scene/image_export.h"

// The matrices are read from the render state as they stand: those of the
// viewport set up last. Engine failures come back as Status values.

namespace Tumbra::Bindings::render {

namespace py = pybind11;

namespace {

using ecs::entity;
using Math::Matrix4d;
using State = TmRenderStateComponent;

const State& renderState() {
    return TmGlobals->get<State>();
}

/// A getter of one matrix of the render state, copied out.
template <Matrix4d State::*Field>
Matrix4d stateMatrix() {
    return renderState().*Field;
}

/// The Base64 PNG of the viewport, empty when the engine fails (which is
/// logged, not raised).
std::string viewportToBase64(int width) {
    std::string out;
    if (Renderer3D::renderToBase64(out, width) != TmStatus::kSuccess)
        Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kPython)
            << "Failed to create base64" << std::endl;
    return out;
}

void defineProjections(py::module_& m) {
    m.def("worldToViewport", py::overload_cast<const Math::Vector4d&>(&Render::worldToViewport));
    m.def("worldToViewport", py::overload_cast<const Math::Vector3d&>(&Render::worldToViewport));
    m.def("getViewAxis", &Render::getViewAxis);
    m.def("getProjectionMatrix", &stateMatrix<&State::projectionMatrix>);
    m.def("getViewMatrix", &stateMatrix<&State::viewMatrix>);
    m.def("getViewInverseMatrix", &stateMatrix<&State::viewInverseMatrix>);
    m.def("getViewProjectionMatrix", &stateMatrix<&State::viewProjectionMatrix>);
    m.def("getViewProjectionTranspose", &stateMatrix<&State::viewProjectionTranspose>);
    m.def("getViewNormal", []() {
        return Math::transformVector(renderState().viewMatrix, Math::Vector3d(0.0, 0.0, -1.0));
    });
    m.def("getDrawScale", &Render::getDrawScale, py::arg("entity"),
          "Return drawable scale of `entity`");
}

void defineDrawing(py::module_& m) {
    m.def("scene", &Renderer5D::renderScene, py::arg("viewportEntity"),
          "Render the scene into this viewport");
    m.def("highlight", &Renderer3D::addHighlight, py::arg("entity"), py::arg("color"));
    m.def("outline", &Renderer3D::addOutline, py::arg("entity"), py::arg("color"),
          py::arg("thickness") = 2);
    m.def("animationTrail", &Renderer3D::addAnimationTrail, py::arg("clip"), py::arg("entity"),
          py::arg("scene"), py::arg("color"));
    m.def("viewportToImage", &Renderer3D::renderToImage, py::arg("filename"));
    m.def("viewportToBase64", &viewportToBase64, py::arg("width") = 0);
}

}  // namespace

void init(py::module_& root) {
    py::module_ m = root.def_submodule("render", "Render module");
    defineProjections(m);
    defineDrawing(m);
    immediate::init(m);
}

}  // namespace Tumbra::Bindings::render
