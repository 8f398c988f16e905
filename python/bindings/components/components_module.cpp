#include "python/bindings/components/components_module.h"

#include "python/bindings/casters.h"
#include "python/bindings/components/component_classes.h"

namespace Tumbra::Bindings::components {

namespace py = pybind11;

namespace {

void defineUiChange(py::module_& root) {
    using E = TmUiChange;
    defineEnum<E>(root, "UiChange",
                  {{"Selection", E::Selection},
                   {"Time", E::Time},
                   {"Physics", E::Physics},
                   {"State", E::State},
                   {"Execution", E::Execution},
                   {"Mode", E::Mode},
                   {"Undo", E::Undo},
                   {"Topology", E::Topology},
                   {"RemovedUnremoved", E::RemovedUnremoved}},
                  {.isUnsigned = true, .exported = false});
}

ComponentClasses declareClasses(py::module_& m) {
    return ComponentClasses{
        .uiInvalidation = py::class_<TmUiInvalidation>(m, "UiInvalidation"),
        .symmetry = py::class_<TmSymmetry>(m, "Symmetry"),
        .linearUnit = py::class_<TmLinearUnit>(m, "LinearUnit"),
        .manipulator = py::class_<TmManipulator>(m, "Manipulator"),
        .manipulatorDisplay = py::class_<TmManipulator::Display>(m, "ManipulatorDisplay"),
        .liveManipulator = py::class_<TmLiveManipulator>(m, "LiveManipulator"),
        .renderState = py::class_<TmRenderStateComponent>(m, "RenderStateComponent"),
        .selection = py::class_<TmSelection>(m, "Selection"),
        .context = py::class_<TmContext>(m, "Context"),
        .applicationState = py::class_<TmApplicationStateComponent>(m, "ApplicationStateComponent"),
        .uiState = py::class_<TmUIState>(m, "UIState"),
        .textures = py::class_<_TmTextures>(m, "Textures"),
        .textureAtlas = py::class_<_TmTextureAtlas>(m, "TextureAtlas"),
        .track = py::class_<TmTrackComponent>(m, "TrackComponent"),
    };
}

}  // namespace

void init(py::module_& root) {
    defineUiChange(root);
    py::module_ m = root.def_submodule("components", "Components module");
    ComponentClasses classes = declareClasses(m);
    defineSettings(classes);
    defineLiveManipulator(classes.liveManipulator);
    defineRenderState(classes.renderState);
    defineApplicationState(classes.applicationState);
    defineTrack(classes.track);
}

}  // namespace Tumbra::Bindings::components
