#include "python/bindings/events/native_handlers.h"

#include <ostream>
#include <stdexcept>

#include "archetypes/instrument/instrument_base.h"
#include "archetypes/instrument/instrument_registry.h"
#include "core/context/registry.h"
#include "core/events/application_events.h"
#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "core/events/manipulator_events.h"
#include "core/events/render_events.h"
#include "core/events/scene_events.h"
#include "core/events/window_event.h"
#include "core/logging/output_streams.h"
#include "python/bindings/casters.h"
#include "python/bindings/events/handlers.h"
#include "python/embedded/interpreter_lock.h"
#include "scene/states/tags.h"

namespace Tumbra::Bindings {

namespace py = pybind11;

namespace {

/// Whether the first failing callable of a list ends its delivery and
/// reaches the emitter, or is logged while the others run.
enum class Failure { kPropagate, kLog };

void warnNullHandlers() {
    getLoggingErrorStream() << "Tumbra: Python event handlers are null, this is a bug." << '\n';
}

/// Calls every callable of the list, as it stands when the delivery begins,
/// with the arguments converted to Python.
template <HandlerList List, Failure OnFailure, typename... Args>
void deliver(const Args&... args) {
    Handlers* handlers = Events::handlers();
    if (!handlers) return warnNullHandlers();
    const PythonRAII::InterpreterLock lock;
    py::list& list = (*handlers)[List];
    if (list.empty()) return;
    const py::tuple arguments = py::make_tuple<py::return_value_policy::copy>(args...);
    for (const py::handle callable : py::list(list)) {
        if constexpr (OnFailure == Failure::kPropagate) {
            callable(*arguments);
        } else {
            try {
                callable(*arguments);
            } catch (const std::exception& error) {
                getLoggingErrorStream() << error.what() << '\n';
            }
        }
    }
}

void onOptionSet(TmOptionSetEvent& event) {
    deliver<HandlerList::kOptionSet, Failure::kPropagate>(event.key);
}
void onSaveState(TmRenderSaveStateEvent&) {
    deliver<HandlerList::kSaveState, Failure::kPropagate>();
}
void onRestoreState(TmRenderRestoreStateEvent&) {
    deliver<HandlerList::kRestoreState, Failure::kPropagate>();
}
void evaluateMembers(TmEvaluateMembersEvent& event) {
    deliver<HandlerList::kEvaluateMembers, Failure::kPropagate>(event.entity);
}
void onSelectionChanged(TmSelectionChangedEvent&) {
    deliver<HandlerList::kSelectionChanged, Failure::kPropagate>();
}
void onRendererInitialised(TmRendererInitialisedEvent&) {
    deliver<HandlerList::kRendererInitialised, Failure::kPropagate>();
}
void preRender(TmPreRenderEvent&) {
    deliver<HandlerList::kPreRender, Failure::kLog>();
}
void postRender(TmPostRenderEvent&) {
    deliver<HandlerList::kPostRender, Failure::kLog>();
}
void onWindowEvent(TmWindowEvent& event) {
    deliver<HandlerList::kWindowEvent, Failure::kLog>(event);
}
void onViewportResizeEvent(TmViewportResizeEvent& event) {
    deliver<HandlerList::kViewportResized, Failure::kLog>(event);
}
void onPreExport(TmPreExportEvent& event) {
    deliver<HandlerList::kPreExport, Failure::kPropagate>(event.entity);
}
void manipulatorEntered(TmManipulatorEnteredEvent&) {
    deliver<HandlerList::kManipulatorEntered, Failure::kLog>();
}
void manipulatorExited(TmManipulatorExitedEvent&) {
    deliver<HandlerList::kManipulatorExited, Failure::kLog>();
}
void onUndoInvalidated(TmUndoInvalidated&) {
    deliver<HandlerList::kUndoInvalidated, Failure::kPropagate>();
}
void onTopologyChanged(TmTopologyChangedEvent&) {
    deliver<HandlerList::kTopologyChanged, Failure::kPropagate>();
}
void onRemovedUnremoved(TmRemovedUnremovedEvent& event) {
    deliver<HandlerList::kRemovedUnremoved, Failure::kPropagate>(event.node);
}
void onSimulationResumed(TmSimulationResumedEvent& event) {
    deliver<HandlerList::kSimulationResumed, Failure::kPropagate>(event.before, event.after);
}

void onInstrumentEvent(TmInstrumentEvent& event) {
    if (!Events::handlers()) return warnNullHandlers();
    dispatchInstrumentEvent(event);
}

TmStatus play(const TmInstrumentBase& instrument, const TmInstrumentEvent& event) {
    switch (event.type) {
    case TmNoteEventType::kNoteOff:
        return instrument.noteOff(event);
    case TmNoteEventType::kNoteOn:
        if (!Scene::isInitialised(event.note)) {
            (void)instrument.noteSetup(event);
            // A note that is gone cannot be marked; its setup runs again next time.
            if (TmRegistry.valid(event.note)) (void)Scene::setInitialised(event.note);
        }
        return instrument.noteOn(event);
    case TmNoteEventType::kValueChange:
        return instrument.valueChange(event);
    case TmNoteEventType::kInstrumentReset:
        return instrument.reset(event);
    }
    throw std::runtime_error("Unsupported instrument type");
}

}  // namespace

void dispatchInstrumentEvent(const TmInstrumentEvent& event) {
    if (event.instrumentName.empty()) return;
    const PythonRAII::InterpreterLock lock;
    const TmInstrumentBase* instrument =
        TmGlobals->get<TmInstrumentRegistry>().get(event.instrumentName);
    if (!instrument) {
        getLoggingErrorStream() << "Unrecognised instrument name: " << event.instrumentName << '\n';
        return;
    }
    try {
        (void)play(*instrument, event);
    } catch (py::error_already_set& error) {
        error.restore();
        PyErr_Print();
    }
}

void connectNativeHandlers() {
    TmOn<TmInstrumentEvent>().connect<&onInstrumentEvent>();
    TmOn<TmEvaluateMembersEvent>().connect<&evaluateMembers>();
    TmOn<TmSelectionChangedEvent>().connect<&onSelectionChanged>();
    TmOn<TmUndoInvalidated>().connect<&onUndoInvalidated>();
    TmOn<TmTopologyChangedEvent>().connect<&onTopologyChanged>();
    TmOn<TmRemovedUnremovedEvent>().connect<&onRemovedUnremoved>();
    TmOn<TmSimulationResumedEvent>().connect<&onSimulationResumed>();
    TmOn<TmPreExportEvent>().connect<&onPreExport>();
    TmOn<TmRenderSaveStateEvent>().connect<&onSaveState>();
    TmOn<TmRenderRestoreStateEvent>().connect<&onRestoreState>();
    TmOn<TmOptionSetEvent>().connect<&onOptionSet>();
    TmOn<TmRendererInitialisedEvent>().connect<&onRendererInitialised>();
    TmOn<TmPreRenderEvent>().connect<&preRender>();
    TmOn<TmPostRenderEvent>().connect<&postRender>();
    TmOn<TmManipulatorEnteredEvent>().connect<&manipulatorEntered>();
    TmOn<TmManipulatorExitedEvent>().connect<&manipulatorExited>();
    TmOn<TmWindowEvent>().connect<&onWindowEvent>();
    TmOn<TmViewportResizeEvent>().connect<&onViewportResizeEvent>();
}

}  // namespace Tumbra::Bindings
