#include "archetypes/instrument/instrument_base.h"

TmStatus TmInstrumentBase::noteSetup(TmInstrumentEvent) const {
    return TmStatus::kIgnored;
}

TmStatus TmInstrumentBase::noteTeardown(TmInstrumentEvent) const {
    return TmStatus::kIgnored;
}

TmStatus TmInstrumentBase::noteOn(TmInstrumentEvent) const {
    return TmStatus::kIgnored;
}

TmStatus TmInstrumentBase::noteOff(TmInstrumentEvent) const {
    return TmStatus::kIgnored;
}

TmStatus TmInstrumentBase::valueChange(TmInstrumentEvent) const {
    return TmStatus::kIgnored;
}

TmStatus TmInstrumentBase::reset(TmInstrumentEvent) const {
    return TmStatus::kIgnored;
}
