#pragma once

#include <cstdint>

namespace Tumbra {

/// Whether a solver is going backwards, and from which simulation frame;
/// created with the first start or current state that needs it.
struct _IsRewinding {
    bool rewinding = false;
    std::int32_t fromFrame = 0;  ///< the simulation frame it began going back from
};

}  // namespace Tumbra
