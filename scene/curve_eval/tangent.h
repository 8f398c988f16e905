#pragma once

#include <cstdint>

namespace Tumbra::CurveEval {

/// How a keyframe's tangent on one side shapes the curve. The numbers are
/// stored in scene files and must not change.
enum class TangentType : std::int32_t {
    kFixed = 1,      ///< the direction (x, y) given with the tangent
    kLinear = 2,     ///< towards the neighbouring key on that side
    kFlat = 3,       ///< slope 0
    kStep = 4,       ///< out side: hold the value until the next key
    kSmooth = 7,     ///< spline through the neighbouring keys
    kClamped = 8,    ///< spline that never overshoots its neighbouring keys
    kAuto = 9,       ///< monotone spline, flat at the first and last key
    kPlateau = 13,   ///< clamped spline, flat at the first and last key
    kStepNext = 14,  ///< out side: jump to the next key's value at once
};

/// One side of a keyframe: a type and, for kFixed, the direction (x in time
/// units, y in value units). For a weighted curve, (x, y) / 3 is the Bezier
/// handle of a fixed tangent.
struct Tangent {
    TangentType type = TangentType::kLinear;
    float x = 0.0f;
    float y = 0.0f;
};

}  // namespace Tumbra::CurveEval
