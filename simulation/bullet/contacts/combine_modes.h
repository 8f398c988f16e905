#pragma once

#include "core/components/rigid_component.h"
#include "simulation/bullet/shapes/material.h"

namespace Tumbra::Physics {

/// The mode a component stores; a value outside the enumeration counts as max.
CombineMode combineMode(TmCombineMode stored);

/// Two materials' values combined by the mode.
double combine(CombineMode mode, double a, double b);

/// The mode of a pair: the higher of the two (average < min < multiply < max).
CombineMode combinedMode(CombineMode a, CombineMode b);

/// Makes Bullet combine the friction and restitution of two bodies of ours by
/// their materials' combine modes (its combined-value callbacks,
/// process-wide); other pairs keep Bullet's products. Idempotent.
void installCombineCallbacks();

}  // namespace Tumbra::Physics
