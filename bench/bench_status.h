#pragma once

#include <stdexcept>

#include "core/shared/enums.h"

/// Stops a benchmark whose set-up step did not succeed, so that it never
/// measures a half-built scene.
inline void requireSuccess(TmStatus status) {
    if (status != TmStatus::kSuccess) throw std::runtime_error("benchmark set-up step failed");
}
