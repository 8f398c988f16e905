#pragma once

#include <map>
#include <string>

class TmInstrumentBase;

/// The instrument implementations by name, in byte-wise name order; a context
/// singleton, empty at start-up. It does not own the instruments.
struct TmInstrumentRegistry {
    std::map<std::string, TmInstrumentBase*> instruments;
};
