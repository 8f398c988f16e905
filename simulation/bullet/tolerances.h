#pragma once

// The length and speed tolerances of the physics world. Physics units are
// centimetres (the tolerance scale: 100 units per metre, a typical speed of
// 981 units per second), while Bullet's own defaults assume metres: a 0.04
// collision margin, a 0.02 contact-breaking threshold. The values below put
// those defaults into the centimetre world.

namespace Tumbra::Physics {

/// Units per metre: the physics unit is the centimetre.
inline constexpr double kToleranceLength = 100.0;
/// Units per second: the speed a body reaches falling for one second.
inline constexpr double kToleranceSpeed = 981.0;

/// How far apart two shapes may drift before their contact point is dropped:
/// Bullet's 0.02 m, in units (2 cm). The same for every pair, whatever the
/// size of the bodies.
inline constexpr double kContactBreakingThreshold = 0.02 * kToleranceLength;

/// The largest collision margin of a convex shape: Bullet's 0.04 m, in units
/// (4 cm).
inline constexpr double kCollisionMargin = 0.04 * kToleranceLength;

/// The share of a shape's smallest half extent that its margin may take
/// (Bullet's own safe-margin rule), so that small shapes keep their size.
inline constexpr double kMarginPerHalfExtent = 0.1;

/// The margin of a convex shape whose smallest half extent is the given
/// length (units): kCollisionMargin, or less for a small shape.
constexpr double collisionMargin(double smallestHalfExtent) {
    const double safe = kMarginPerHalfExtent * smallestHalfExtent;
    return safe < kCollisionMargin ? safe : kCollisionMargin;
}

}  // namespace Tumbra::Physics
