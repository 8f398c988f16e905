#pragma once

#include <cstdint>

#include "simulation/handles/live_counts.h"

namespace Tumbra::Physics {

/// The counts, for the objects that keep them.
LiveCounts& countsForUpdate();

/// A member that counts its owner in one of the live counts for as long as
/// the owner exists.
template <std::int32_t LiveCounts::*kCount>
class Counted {
public:
    Counted() { ++(countsForUpdate().*kCount); }
    Counted(const Counted&) : Counted() {}
    Counted& operator=(const Counted&) { return *this; }
    ~Counted() { --(countsForUpdate().*kCount); }
};

}  // namespace Tumbra::Physics
