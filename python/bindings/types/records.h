#pragma once

#include <pybind11/pybind11.h>

#include "python/bindings/types/value_classes.h"

// The small records and handles of `tumbrac.types` (and RaycastHit on the
// root), registered in groups at their places in the module's order.

namespace Tumbra::Bindings::types {

/// ClipIntersection, Rect2D, InstrumentEvent, Archetype, Rect2Di, Coord2D,
/// NodePayload, Property, Sequencer and ClipEvent.
void defineSceneRecords(pybind11::module_& types);

/// Tangent, TangentPair, ClipTarget, ClipChannel, ClipCurve and Keyframe.
void defineCurveRecords(pybind11::module_& types);

/// RaycastHit on the root.
void defineRaycastHit(pybind11::module_& root);

/// The members of ViewportResizeEvent.
void defineViewportResizeEvent(ValueClasses& classes);

}  // namespace Tumbra::Bindings::types
