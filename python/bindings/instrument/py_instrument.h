#pragma once

#include <optional>

#include "archetypes/instrument/instrument_base.h"

namespace Tumbra::Bindings::instrument {

/// The instrument a Python subclass of `tumbrac.instrument.Instrument`
/// makes: each operation calls the method of the same name when the
/// object's class defines one, with a copy of the event, and converts what
/// it returns to TmStatus (an error when that fails); otherwise it answers
/// kIgnored like the base.
class PyTmInstrument : public TmInstrumentBase {
public:
    TmStatus noteSetup(TmInstrumentEvent event) const override;
    TmStatus noteTeardown(TmInstrumentEvent event) const override;
    TmStatus noteOn(TmInstrumentEvent event) const override;
    TmStatus noteOff(TmInstrumentEvent event) const override;
    TmStatus valueChange(TmInstrumentEvent event) const override;
    TmStatus reset(TmInstrumentEvent event) const override;

private:
    /// The status of the Python method `name`, or none when the class does
    /// not define one.
    std::optional<TmStatus> callOverride(const char* name, const TmInstrumentEvent& event) const;
};

}  // namespace Tumbra::Bindings::instrument
