#include "python/bindings/instrument/instrument_table.h"

#include <utility>

#include "archetypes/instrument/instrument_registry.h"
#include "core/context/registry.h"
#include "python/bindings/casters.h"

namespace Tumbra::Bindings::instrument {

namespace py = pybind11;

namespace {

TmInstrumentRegistry& registry() {
    return TmGlobals->get<TmInstrumentRegistry>();
}

}  // namespace

TmStatus InstrumentTable::add(const std::string& name, TmInstrumentBase& instrument,
                              py::object object) {
    if (mInstruments.contains(name)) throw py::key_error(name + " already registered");
    // A name taken natively (not from Python) stays the native instrument's.
    const TmStatus status = registry().add(name, &instrument);
    if (status == TmStatus::kSuccess) mInstruments.emplace(name, std::move(object));
    return status;
}

TmStatus InstrumentTable::remove(const std::string& name) {
    const auto found = mInstruments.find(name);
    if (found == mInstruments.end()) throw py::key_error(name + " not registered");
    // The registry forgets the pointer before the object that holds it can go.
    const TmStatus status = registry().remove(name);
    const py::object released = std::move(found->second);
    mInstruments.erase(found);
    return status;
}

py::object InstrumentTable::find(const std::string& name) const {
    const auto found = mInstruments.find(name);
    return found == mInstruments.end() ? py::none() : found->second;
}

py::list InstrumentTable::ls() const {
    py::list instruments;
    for (TmInstrumentBase* instrument : registry().ls()) {
        const auto found = mInstruments.find(instrument->name);
        instruments.append(found != mInstruments.end()
                               ? found->second
                               : py::cast(instrument, py::return_value_policy::reference));
    }
    return instruments;
}

void InstrumentTable::clear() {
    for (const auto& entry : mInstruments) (void)registry().remove(entry.first);
    // Released last: an object's finaliser may use this table.
    const auto released = std::exchange(mInstruments, {});
}

}  // namespace Tumbra::Bindings::instrument
