#pragma once

#include <pybind11/pybind11.h>

#include <optional>

namespace Tumbra::Bindings::ImGuiModule {

/// A Begin with an optional close button (Dear ImGui's p_open): the bool that
/// `begin(nullptr)` returns, or (shown, open) when `open` is given.
template <typename BeginFunction>
pybind11::object beginWith(std::optional<bool> open, BeginFunction begin) {
    if (!open) return pybind11::bool_(begin(nullptr));
    bool value = *open;
    const bool shown = begin(&value);
    return pybind11::make_tuple(shown, value);
}

}  // namespace Tumbra::Bindings::ImGuiModule
