#pragma once

#include <cstdint>

#include "simulation/bullet/shapes/material.h"

namespace Tumbra::Physics {

/// The mode a component stores: 0 average, 1 min, 2 multiply, any other value max.
CombineMode combineMode(std::int32_t stored);

/// Two materials' values combined by the mode.
double combine(CombineMode mode, double a, double b);

/// The mode of a pair: the higher of the two (average < min < multiply < max).
CombineMode combinedMode(CombineMode a, CombineMode b);

/// Makes Bullet combine the friction and restitution of two bodies of ours by
/// their materials' combine modes (its combined-value callbacks,
/// process-wide); other pairs keep Bullet's products. Idempotent.
void installCombineCallbacks();

}  // namespace Tumbra::Physics
