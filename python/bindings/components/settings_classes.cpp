#include <array>
#include <utility>

#include "python/bindings/components/component_classes.h"
#include "python/bindings/components/field_binder.h"

// The registry-context singletons whose fields the scripts read and set
// directly: interface counters, symmetry, units, the manipulator, the
// selection, the context, the interface state and the icon textures.

namespace Tumbra::Bindings::components {

namespace py = pybind11;

namespace {

/// The counters' properties, in the order scripts list them.
constexpr std::array<std::pair<const char*, TmUiChange>, 9> kCounters{{
    {"selection", TmUiChange::Selection},
    {"time", TmUiChange::Time},
    {"state", TmUiChange::State},
    {"physics", TmUiChange::Physics},
    {"execution", TmUiChange::Execution},
    {"mode", TmUiChange::Mode},
    {"undo", TmUiChange::Undo},
    {"topology", TmUiChange::Topology},
    {"removedUnremoved", TmUiChange::RemovedUnremoved},
}};

void defineUiInvalidation(py::class_<TmUiInvalidation>& cls) {
    // A counter wraps at 2^32.
    cls.def("bump", [](TmUiInvalidation& counters, TmUiChange change) { ++counters[change]; })
        .def("get",
             [](const TmUiInvalidation& counters, TmUiChange change) { return counters[change]; });
    for (const auto& counter : kCounters) {
        const TmUiChange change = counter.second;
        cls.def_property_readonly(
            counter.first, [change](const TmUiInvalidation& counters) { return counters[change]; });
    }
}

void defineManipulator(py::class_<TmManipulator>& cls) {
    using C = TmManipulator;
    bindFields<&C::active, &C::display, &C::hovered, &C::solverEntity, &C::wantCaptureMouse>(cls);
}

void defineContext(py::class_<TmContext>& cls) {
    using C = TmContext;
    bindField<&C::state>(cls, "Reason for being busy, if any");
    bindField<&C::evaluatorHint>(cls, "Does valuation is handled by tumbra or by host");
    bindField<&C::isPlugin>(cls, "Whether the library is hosted by another application");
}

void defineTextureAtlas(py::class_<_TmTextureAtlas>& cls) {
    using C = _TmTextureAtlas;
    // A capsule cannot hold a null pointer: an atlas not yet made has None.
    cls.def_property_readonly("handle", [](const C& atlas) -> py::object {
        if (!atlas.handle) return py::none();
        return py::capsule(atlas.handle);
    });
    bindFields<&C::size, &C::cellSize, &C::padding>(cls);
}

}  // namespace

void defineSettings(ComponentClasses& classes) {
    defineUiInvalidation(classes.uiInvalidation);
    {
        using C = TmSymmetry;
        bindFields<&C::enabled, &C::axis, &C::radius>(classes.symmetry);
    }
    bindTable<TmLinearUnit>(classes.linearUnit);
    defineManipulator(classes.manipulator);
    bindTable<TmManipulator::Display>(classes.manipulatorDisplay);
    {
        using C = TmSelection;
        bindFields<&C::lead, &C::pressed, &C::previous>(classes.selection);
    }
    defineContext(classes.context);
    bindTable<TmUIState>(classes.uiState);
    {
        using C = _TmTextures;
        bindFields<&C::Icon1x, &C::Icon2x>(classes.textures);
    }
    defineTextureAtlas(classes.textureAtlas);
}

}  // namespace Tumbra::Bindings::components
