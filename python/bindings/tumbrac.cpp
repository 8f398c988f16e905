#include "python/bindings/tumbrac.h"

#include <stdexcept>

#include "core/context/application_state.h"
#include "core/context/context_state.h"
#include "core/context/library_context.h"
#include "core/context/registry.h"
#include "core/context/up_axis.h"
#include "core/version.h"
#include "python/bindings/binding_state.h"
#include "python/bindings/casters.h"
#include "python/bindings/components/components_module.h"
#include "python/bindings/events/handlers.h"
#include "python/bindings/fn/fn_module.h"
#include "python/bindings/geometry_module.h"
#include "python/bindings/hid_module.h"
#include "python/bindings/host/host_module.h"
#include "python/bindings/https_module.h"
#include "python/bindings/imgui_ext_module.h"
#include "python/bindings/instrument/instrument_module.h"
#include "python/bindings/layout/layout_module.h"
#include "python/bindings/logging_module.h"
#include "python/bindings/math_module.h"
#include "python/bindings/multi_phase_module.h"
#include "python/bindings/properties_module.h"
#include "python/bindings/registry_module.h"
#include "python/bindings/render/render_module.h"
#include "python/bindings/resources_module.h"
#include "python/bindings/root_submodules.h"
#include "python/bindings/scene_module.h"
#include "python/bindings/types/types_module.h"
#include "python/bindings/ui_module.h"
#include "python/bindings/widgets/widgets_module.h"
#include "python/event_layer.h"
#include "python/python_system.h"
#include "simulation/manipulator/manipulator_system.h"

// The module root: its docstring and version, the functions on the module
// itself and the submodules in their fixed order. A submodule whose bindings
// have not been written yet is created with its docstring only.

namespace Tumbra::Bindings {

namespace py = pybind11;

namespace {

constexpr const char* kDoc =
    "\n        Tumbra Core\n        ------------\n\n        .. currentmodule:: tumbra\n\n"
    "        .. autosummary::\n           :toctree: _generate\n\n    ";

void defineRootFunctions(py::module_& module) {
    module.def("install", &PythonSystem::install, "");
    module.def("uninstall", &PythonSystem::uninstall, "");
    module.def("installed", &PythonSystem::installed, "");
    module.def("quit", &PythonSystem::quit, py::arg("returnCode") = 0,
               "Destroy Tumbra and quit the containing process");
    module.def("getMode", &Scene::getMode);
    module.def("setMode", [](TmMode mode) { (void)Scene::setMode(mode); });
    module.def("tick",
               []() { throw std::runtime_error("tm.tick() is deprecated, use tm.nextFrame()"); });
    module.def("nextFrame", &PythonSystem::nextFrame);
    module.def("manipulatorEnter", &ManipulatorSystem::enter);
    module.def("manipulatorExit", &ManipulatorSystem::exit);
    module.def("getTick", []() { return TmGlobals->get<TmApplicationStateComponent>().tick; });
    module.def("upAxis", []() { return isZAxisUp() ? "z" : "y"; });
    // A snapshot: changing it changes nothing.
    module.def("context", []() { return TmGlobals->get<TmContext>(); });
    module.def("setContextState", &Scene::setContextState, "");
    module.def("unsetContextState", &Scene::unsetContextState, "");
}

void body(py::module_& module) {
    // Docstrings are the texts given here, without generated signatures.
    py::options options;
    options.disable_function_signatures();

    // Registered first, so it runs after every later exit handler (on_exit
    // among them) while the interpreter still runs.
    py::module_::import("atexit").attr("register")(py::cpp_function(&releaseBindingState));
    // The value classes take and give the imgui module's vectors.
    py::module_::import("imgui");
    module.attr("__doc__") = kDoc;
    module.attr("__version__") = kVersion;
    defineRootFunctions(module);

    types::init(module);
    layout::init(module);
    host::init(module);
    math::init(module);
    events::init(module);
    scene::init(module);
    widgets::init(module);
    render::init(module);
    hid::init(module);
    properties::init(module);
    ui::init(module);
    fn::init(module);
    geometry::init(module);
    logging::init(module);
    instrument::init(module);
    resources::init(module);
    https::init(module);
    imgui_ext::init(module);

    archetypes::init(module);
    animation::init(module);
    physics::init(module);
    // The submodule made above, extended; its docstring is replaced.
    geometry::extend(module);
    registry::init(module);
    components::init(module);
}

MultiPhaseModule<body> gModule("tumbrac_embedded");  // kept by the runtime for the process

}  // namespace

PyObject* PyInit_tumbrac_embedded() {
    return gModule.init();
}

}  // namespace Tumbra::Bindings
