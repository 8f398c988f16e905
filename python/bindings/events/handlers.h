#pragma once

#include <pybind11/pybind11.h>

#include <array>
#include <cstddef>

// Engine events reach Python through one list of callables per event name,
// published as the attributes of `tumbrac.handlers` by `tumbrac.install()`.
// The native side keeps the list objects themselves: rebinding an attribute
// does not change what is delivered to, changing a list's contents does.

namespace Tumbra::Bindings {

/// The lists, in the order in which they are published.
enum class HandlerList : std::size_t {
    kAttributeSet,
    kOptionSet,
    kSaveState,
    kRestoreState,
    kEvaluateStartState,
    kEvaluateCurrentState,
    kEvaluateMembers,
    kSelectionChanged,
    kParseInputGeometry,
    kExecuteCommand,
    kUserEvent,
    kRendererInitialised,
    kPreRender,
    kPostRender,
    kWindowEvent,
    kViewportResized,
    kPreExport,
    kManipulatorEntered,
    kManipulatorExited,
    kUndoInvalidated,
    kTopologyChanged,
    kRemovedUnremoved,
    kSimulationResumed,
    kCount,
};

inline constexpr std::size_t kHandlerListCount = static_cast<std::size_t>(HandlerList::kCount);

/// The attribute name of each list.
inline constexpr std::array<const char*, kHandlerListCount> kHandlerNames = {
    "attributeSet",      "optionSet",          "saveState",
    "restoreState",      "evaluateStartState", "evaluateCurrentState",
    "evaluateMembers",   "selectionChanged",   "parseInputGeometry",
    "executeCommand",    "userEvent",          "rendererInitialised",
    "preRender",         "postRender",         "windowEvent",
    "viewportResized",   "preExport",          "manipulatorEntered",
    "manipulatorExited", "undoInvalidated",    "topologyChanged",
    "removedUnremoved",  "simulationResumed",
};

/// The twenty-three lists, made empty in publication order and dropped with
/// the object. Host thread, interpreter lock held.
class Handlers {
public:
    Handlers();
    pybind11::list& operator[](HandlerList list) { return mLists[static_cast<std::size_t>(list)]; }

private:
    std::array<pybind11::list, kHandlerListCount> mLists;
};

namespace Events {

/// Makes the lists if needed, publishes them on `tumbrac.handlers` in order
/// and connects the native handlers (a connection is never made twice).
void init();

/// Deletes the attributes and drops the lists; the connections stay, and
/// each later delivery only warns that the handlers are null.
void destroy();

/// The lists, made on first use.
Handlers& getHandlers();

/// The lists, or null after `destroy` (and before the first `getHandlers`).
Handlers* handlers();

}  // namespace Events

namespace events {

/// Creates `tumbrac.handlers` with its docstring and a module `__getattr__`
/// for names it does not hold: None for a dunder name (so that imports and
/// introspection work), else RuntimeError "Unknown handler '<name>', have
/// you called `tumbrac.install()`?".
void init(pybind11::module_& root);

}  // namespace events

}  // namespace Tumbra::Bindings
