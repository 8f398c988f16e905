#pragma once

#include <cstdint>
#include <string>

#include "core/components/note_events.h"
#include "core/export.h"
#include "core/shared/enums.h"

/// The behaviour behind notes: an instrument registered by name in
/// TmInstrumentRegistry receives the note events gathered for that name.
/// Scripts subclass it; every operation of the base does nothing and
/// answers kIgnored.
class TM_API TmInstrumentBase {
public:
    TmInstrumentBase() = default;
    TmInstrumentBase(const TmInstrumentBase&) = default;
    TmInstrumentBase& operator=(const TmInstrumentBase&) = default;

    /// Before the first kNoteOn of a note not yet initialised.
    virtual TmStatus noteSetup(TmInstrumentEvent event) const;
    /// Part of the interface; no dispatch calls it.
    virtual TmStatus noteTeardown(TmInstrumentEvent event) const;
    /// A note started sounding (kNoteOn).
    virtual TmStatus noteOn(TmInstrumentEvent event) const;
    /// A note stopped sounding (kNoteOff).
    virtual TmStatus noteOff(TmInstrumentEvent event) const;
    /// A note sounds on (kValueChange), once per substep.
    virtual TmStatus valueChange(TmInstrumentEvent event) const;
    /// The start state was reset (kInstrumentReset).
    virtual TmStatus reset(TmInstrumentEvent event) const;
    virtual ~TmInstrumentBase() = default;

    std::string name;        ///< the instrument's own name; registration uses its own key
    std::int32_t icon = -1;  ///< icon index, -1 for none
};
