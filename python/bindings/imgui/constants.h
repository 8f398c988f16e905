#pragma once

#include <pybind11/pybind11.h>

#include <initializer_list>

// Dear ImGui's enumerators as integer attributes of the module under their
// own names (ImGuiWindowFlags_NoTitleBar), so that flags combine with `|`.
namespace Tumbra::Bindings::ImGuiModule {

struct Constant {
    const char* name;
    int value;
};

inline void addConstants(pybind11::module_& module, std::initializer_list<Constant> constants) {
    for (const Constant& constant : constants) module.attr(constant.name) = constant.value;
}

}  // namespace Tumbra::Bindings::ImGuiModule

/// A Constant named as the enumerator is.
#define TM_IMGUI_CONSTANT(name)                                                                    \
    Tumbra::Bindings::ImGuiModule::Constant {                                                      \
#name, static_cast < int>(name)                                                            \
    }
