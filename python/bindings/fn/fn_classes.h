#pragma once

#include <pybind11/pybind11.h>

// The classes of tumbrac.fn, by the function sets they bind, in the
// module's order.
namespace Tumbra::Bindings::fn {

/// Physics, the shape descriptions, DriveEnum, PhysicsBase, Joint, Link and Drive.
void definePhysics(pybind11::module_& m);
/// Scene, Buffer and Track.
void defineTimeline(pybind11::module_& m);
/// Clip.
void defineClip(pybind11::module_& m);

}  // namespace Tumbra::Bindings::fn
