#pragma once

#include <pybind11/pybind11.h>

// The engine enumerations of `tumbrac` and `tumbrac.types`, registered in
// groups at their places in the module's order. Later exports on one module
// overwrite earlier attributes of the same name.

namespace Tumbra::Bindings::types {

/// NoteEventType on `types`, not exported.
void defineNoteEventType(pybind11::module_& types);

/// TangentType on `types`.
void defineTangentType(pybind11::module_& types);

/// ContextState, EvaluatorHint, MembersDirty, LightingModel, RenderLayer,
/// ForceMode, BufferType, SampleState and GraphType, each on its module.
void defineStateEnumerations(pybind11::module_& root, pybind11::module_& types);

/// Status, Axis, Default, Behaviour, Archetype, GeometryType (then
/// `tumbrac.kMesh`), PropertyType (with its display names), Mode (then
/// `tumbrac.kLiveMode`), SymmetryAxis, RenderEnvironment, SelectionState.
void defineSceneEnumerations(pybind11::module_& root, pybind11::module_& types);

}  // namespace Tumbra::Bindings::types
