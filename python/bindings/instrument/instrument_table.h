#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <unordered_map>

#include "archetypes/instrument/instrument_base.h"
#include "core/shared/enums.h"

namespace Tumbra::Bindings::instrument {

/// The Python objects registered as instruments, by name, each held by a
/// strong reference so that the native instrument inside lives while it is
/// registered. Holds the same names as the native TmInstrumentRegistry,
/// which keeps only pointers. With the interpreter lock held.
class InstrumentTable {
public:
    /// Registers `instrument` (the native part of `object`) under `name` in
    /// both: the registry's status. KeyError "<name> already registered";
    /// kFailure, nothing kept, when only the native registry holds the name.
    TmStatus add(const std::string& name, TmInstrumentBase& instrument, pybind11::object object);
    /// Forgets the name in both: the registry's status. KeyError
    /// "<name> not registered".
    TmStatus remove(const std::string& name);
    /// The object registered under `name`, or None.
    pybind11::object find(const std::string& name) const;
    /// Every registered instrument in the registry's order of names: the
    /// object stored under the instrument's own name, else a wrapper of the
    /// native instrument (for one made in Python, its own object).
    pybind11::list ls() const;
    /// Forgets every name in both, then lets the objects go.
    void clear();

private:
    std::unordered_map<std::string, pybind11::object> mInstruments;
};

}  // namespace Tumbra::Bindings::instrument
