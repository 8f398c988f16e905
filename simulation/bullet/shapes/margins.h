#pragma once

#include "simulation/tolerances.h"

namespace Tumbra::Physics {

/// The largest collision margin, physics units: 1 % of the tolerance length.
inline constexpr double kMaxCollisionMargin = 0.01 * kToleranceLength;
/// A margin is at most this fraction of its shape's smallest half size.
inline constexpr double kCollisionMarginFraction = 0.05;

/// The collision margin of a convex shape whose smallest half size (half
/// extent, or inner radius of a hull) is `halfSize` physics units: Bullet's
/// collision surface lies the margin outside a shape's core, so boxes keep
/// their margin inside their half extents and hulls are shrunk by it, and a
/// small shape gets a margin in proportion.
double collisionMargin(double halfSize);

}  // namespace Tumbra::Physics
