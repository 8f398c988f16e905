#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/export.h"
#include "core/shared/enums.h"

class TmInstrumentBase;

/// The instrument implementations by name, in byte-wise name order; a context
/// singleton, empty at start-up. It does not own the instruments: whoever
/// registers one keeps it alive until it is removed. Host thread only.
class TM_API TmInstrumentRegistry {
public:
    /// Registers the instrument under the name: kSuccess. kFailure, with a
    /// warning naming it and the registry unchanged, for a name registered
    /// already.
    TmStatus add(const std::string& name, TmInstrumentBase* instrument);
    /// Forgets the name, leaving the instrument alone: kSuccess. kFailure,
    /// with a warning and the registry unchanged, for a name not registered.
    TmStatus remove(const std::string& name);
    /// The instrument registered under the name, or null.
    TmInstrumentBase* get(const std::string& name) const;
    /// Every registered instrument, by ascending byte-wise order of the names.
    std::vector<TmInstrumentBase*> ls() const;

private:
    std::map<std::string, TmInstrumentBase*> mInstruments;
};
