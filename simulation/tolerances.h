#pragma once

// The length and speed tolerances of the physics world. Physics units are
// centimetres (100 units per metre, a typical speed of 981 units per second),
// while Bullet's own defaults assume metres; the values below put those
// defaults into the centimetre world. Shape margins: simulation/bullet/shapes/margins.h.
namespace Tumbra::Physics {

/// The physics world's typical length: 100 units are a metre, so lengths of
/// the physics world are centimetres. Contact offsets and margins follow it.
inline constexpr float kToleranceLength = 100.0f;

/// Units per second: the speed a body reaches falling for one second.
inline constexpr float kToleranceSpeed = 981.0f;

/// How far apart two shapes may drift before their contact point is dropped:
/// Bullet's 0.02 m, in units (2 cm). The same for every pair, whatever the
/// size of the bodies.
inline constexpr double kContactBreakingThreshold = 0.02 * kToleranceLength;

}  // namespace Tumbra::Physics
