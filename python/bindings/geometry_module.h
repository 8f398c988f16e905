#pragma once

#include <pybind11/pybind11.h>

// tumbrac.geometry: ready-made meshes from the engine's mesh generators.
namespace Tumbra::Bindings::geometry {

/// Creates the submodule "geometry" of `root` with the solid meshes Cube,
/// Human, Sphere and Capsule.
void init(pybind11::module_& root);

/// Opens the submodule again, replaces its docstring with "Geometry module"
/// and adds the lighter meshes cube, sphere and arc.
void extend(pybind11::module_& root);

}  // namespace Tumbra::Bindings::geometry
