#include "tests/python/support/renderer_probes.h"

#include <memory>
#include <string>

#include "core/api/render.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "gl_context/headless_context.h"

namespace py = pybind11;

namespace {

std::unique_ptr<HeadlessGL::Context>& context() {
    static std::unique_ptr<HeadlessGL::Context> current;
    return current;
}

/// Makes a context of the window's size, current, and starts the renderer
/// on OpenGL 4 in it: "" when it runs, "no device" when EGL has none, else
/// what failed.
std::string startRenderer(int width, int height) {
    HeadlessGL::Creation creation = HeadlessGL::Context::create({width, height, 24, 8});
    if (creation.noDevice) return "no device";
    if (!creation.context) return creation.error;
    context() = std::move(creation.context);
    auto& state = TmGlobals->get<TmRenderStateComponent>();
    state.api = TmRenderStateComponent::DrawAPI::kOpenGL4;
    state.windowWidth = width;
    state.windowHeight = height;
    return TmRenderInit(nullptr) == TmStatus::kSuccess ? "" : "the renderer did not start";
}

void stopRenderer() {
    (void)TmRenderDestroy();
    context().reset();
}

}  // namespace

void defineRendererProbes(py::module_& module) {
    module.def("startRenderer", &startRenderer);
    module.def("stopRenderer", &stopRenderer);
    // Without an interface context the frame's 2D half fails; the 3D frame still draws.
    module.def("renderBegin", [] { (void)TmRenderBegin(false); });
    module.def("renderEnd", [] { (void)TmRenderEnd(false); });
}
