#include "tests/python/support/renderer_probes.h"

#include <imgui.h>
#include <pybind11/stl.h>

#include <memory>
#include <string>
#include <vector>

#include "core/api/interface.h"
#include "core/api/render.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "gl_context/headless_context.h"
#include "interface/2d_effects/pending_draw_lists.h"
#include "render/opengl/gl_functions.h"

namespace py = pybind11;

namespace {

/// The headless context the probes draw on, and its size in pixels.
struct Surface {
    std::unique_ptr<HeadlessGL::Context> context;
    int width = 0;
    int height = 0;
};

Surface& surface() {
    static Surface current;
    return current;
}

/// Makes a context of the window's size, current, and starts the renderer
/// on OpenGL 4 in it: "" when it runs, "no device" when EGL has none, else
/// what failed.
std::string startRenderer(int width, int height) {
    HeadlessGL::Creation creation = HeadlessGL::Context::create({width, height, 24, 8});
    if (creation.noDevice) return "no device";
    if (!creation.context) return creation.error;
    surface() = {std::move(creation.context), width, height};
    auto& state = TmGlobals->get<TmRenderStateComponent>();
    state.api = TmRenderStateComponent::DrawAPI::kOpenGL4;
    state.windowWidth = width;
    state.windowHeight = height;
    return TmRenderInit(nullptr) == TmStatus::kSuccess ? "" : "the renderer did not start";
}

/// Stops the renderer and leaves a bare Dear ImGui context current, as
/// start-up does, for the tests that follow in the same process.
void stopRenderer() {
    (void)TmRenderDestroy();
    surface() = {};
    if (!ImGui::GetCurrentContext()) ImGui::CreateContext();
}

/// Framebuffer 0 cleared to an opaque colour (0 to 255 each).
void clear(int red, int green, int blue) {
    using namespace Tumbra::Renderer3D::OpenGL::Functions;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Framebuffer 0 as RGB rows from the top.
py::bytes readPixels() {
    return py::bytes(surface().context->readPixels());
}

/// The effect lists of the draw lists queued so far in this frame, as
/// copies of the imgui_ext parameter classes.
std::vector<Tumbra::Renderer2D::EffectList> queuedEffects() {
    std::vector<Tumbra::Renderer2D::EffectList> effects;
    for (const auto& pending : Tumbra::Renderer2D::queuedDrawLists())
        effects.push_back(pending.effects);
    return effects;
}

}  // namespace

void defineRendererProbes(py::module_& module) {
    module.def("startRenderer", &startRenderer);
    module.def("stopRenderer", &stopRenderer);
    // Without an interface context the frame's 2D half fails; the 3D frame still draws.
    module.def("renderBegin", [] { (void)TmRenderBegin(false); });
    module.def("renderEnd", [] { (void)TmRenderEnd(false); });
    // A 2D frame on its own: the interface drawn into framebuffer 0.
    module.def("renderBegin2D", [] { return TmRenderBegin2D() == TmStatus::kSuccess; });
    module.def("renderEnd2D", [] { return TmRenderEnd2D() == TmStatus::kSuccess; });
    module.def("clear", &clear);
    module.def("readPixels", &readPixels);
    module.def("queuedEffects", &queuedEffects);
    module.def("activeAllocations", [] { return ImGui::GetIO().MetricsActiveAllocations; });
}
