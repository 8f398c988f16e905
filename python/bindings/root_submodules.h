#pragma once

#include <pybind11/pybind11.h>

// The small submodules the root assembles itself: `archetypes` (the
// archetype objects), `animation` (animation matrices) and `physics` (the
// physics entry points of a solver and its bodies).
namespace Tumbra::Bindings {

namespace archetypes {
void init(pybind11::module_& root);
}

namespace animation {
void init(pybind11::module_& root);
}

namespace physics {
void init(pybind11::module_& root);
}

}  // namespace Tumbra::Bindings
