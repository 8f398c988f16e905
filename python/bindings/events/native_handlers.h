#pragma once

#include "core/components/note_events.h"

// The native handlers that carry engine events into the lists of
// `tumbrac.handlers`, and the dispatch of instrument note events to the
// instrument registered under the event's instrument name.

namespace Tumbra::Bindings {

/// Connects every handler to the dispatcher, in the fixed order: instrument,
/// evaluate members, selection changed, undo invalidated, topology changed,
/// removed/unremoved, simulation resumed, pre-export, render save state,
/// render restore state, option set, renderer initialised, pre-render,
/// post-render, manipulator entered, manipulator exited, window event,
/// viewport resize.
void connectNativeHandlers();

/// Calls the instrument's operation for the event's type: kNoteOff noteOff;
/// kNoteOn noteSetup first for a note not yet initialised (which then is),
/// then noteOn; kValueChange valueChange; kInstrumentReset reset. Nothing for
/// an empty instrument name, a warning for one not registered, and
/// std::runtime_error "Unsupported instrument type" for another type. A
/// Python error of the instrument is printed with its traceback to Python's
/// standard error and ends the dispatch.
void dispatchInstrumentEvent(const TmInstrumentEvent& event);

}  // namespace Tumbra::Bindings
