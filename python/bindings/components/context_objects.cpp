#include "python/bindings/components/context_objects.h"

#include <array>
#include <string>
#include <utility>

#include "core/context/registry.h"
#include "python/bindings/components/component_classes.h"

namespace Tumbra::Bindings::components {

namespace py = pybind11;

namespace {

using Reach = py::object (*)();

template <typename T>
py::object singleton() {
    return py::cast(&TmGlobals->get<T>(), py::return_value_policy::reference);
}

constexpr std::array<std::pair<std::string_view, Reach>, 11> kSingletons{{
    {"Manipulator", &singleton<TmManipulator>},
    {"Symmetry", &singleton<TmSymmetry>},
    {"LiveManipulator", &singleton<TmLiveManipulator>},
    {"LinearUnit", &singleton<TmLinearUnit>},
    {"UIState", &singleton<TmUIState>},
    {"ApplicationStateComponent", &singleton<TmApplicationStateComponent>},
    {"RenderStateComponent", &singleton<TmRenderStateComponent>},
    {"UiInvalidation", &singleton<TmUiInvalidation>},
    {"Changed", &singleton<TmUiInvalidation>},
    {"Selection", &singleton<TmSelection>},
    {"_Textures", &singleton<_TmTextures>},
}};

}  // namespace

py::object contextObject(std::string_view name) {
    for (const auto& [known, reach] : kSingletons)
        if (known == name) return reach();
    throw py::value_error(std::string(name));
}

}  // namespace Tumbra::Bindings::components
