#pragma once

#include "core/shared/enums.h"

namespace Tumbra::Scene {

/// Writes the value through an optional status pointer.
inline void report(TmStatus* status, TmStatus value) {
    if (status) *status = value;
}

}  // namespace Tumbra::Scene
