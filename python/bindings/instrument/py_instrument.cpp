#include "python/bindings/instrument/py_instrument.h"

#include <stdexcept>
#include <string>

#include "python/bindings/casters.h"

namespace Tumbra::Bindings::instrument {

namespace py = pybind11;

std::optional<TmStatus> PyTmInstrument::callOverride(const char* name,
                                                     const TmInstrumentEvent& event) const {
    const py::gil_scoped_acquire lock;
    // Found only when the Python class defines the method itself; pybind11
    // remembers per class which names it does not.
    const py::function override =
        py::get_override(static_cast<const TmInstrumentBase*>(this), name);
    if (!override) return std::nullopt;
    const py::object result = override(py::cast(event, py::return_value_policy::copy));
    try {
        return result.cast<TmStatus>();
    } catch (const py::cast_error&) {
        throw std::runtime_error(std::string("Instrument.") + name + " returned " +
                                 py::repr(result).cast<std::string>() + ", not a Status");
    }
}

TmStatus PyTmInstrument::noteSetup(TmInstrumentEvent event) const {
    return callOverride("noteSetup", event).value_or(TmInstrumentBase::noteSetup(event));
}

TmStatus PyTmInstrument::noteTeardown(TmInstrumentEvent event) const {
    return callOverride("noteTeardown", event).value_or(TmInstrumentBase::noteTeardown(event));
}

TmStatus PyTmInstrument::noteOn(TmInstrumentEvent event) const {
    return callOverride("noteOn", event).value_or(TmInstrumentBase::noteOn(event));
}

TmStatus PyTmInstrument::noteOff(TmInstrumentEvent event) const {
    return callOverride("noteOff", event).value_or(TmInstrumentBase::noteOff(event));
}

TmStatus PyTmInstrument::valueChange(TmInstrumentEvent event) const {
    return callOverride("valueChange", event).value_or(TmInstrumentBase::valueChange(event));
}

TmStatus PyTmInstrument::reset(TmInstrumentEvent event) const {
    return callOverride("reset", event).value_or(TmInstrumentBase::reset(event));
}

}  // namespace Tumbra::Bindings::instrument
