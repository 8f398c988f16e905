#pragma once

namespace Tumbra::Physics {

/// The physics world's typical length: 100 units are a metre, so lengths of
/// the physics world are centimetres. Contact offsets and margins follow it.
inline constexpr float kToleranceLength = 100.0f;

}  // namespace Tumbra::Physics
