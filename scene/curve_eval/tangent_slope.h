#pragma once

#include "scene/curve_eval/keyframe.h"

namespace Tumbra::CurveEval {

/// A key with its neighbours in the curve; before and after are null at the
/// first and last key.
struct KeyNeighbours {
    const Keyframe* before;
    const Keyframe& key;
    const Keyframe* after;
};

/// The slope (value per time unit) of the key's in-tangent, arriving from the
/// key before.
double inSlope(const KeyNeighbours& keys);
/// The slope of the key's out-tangent, leaving towards the key after.
double outSlope(const KeyNeighbours& keys);
/// True when the slope of a tangent of this type may read both neighbours
/// (fixed, linear, flat and step tangents need at most the other key of
/// their segment).
inline bool slopeReadsNeighbours(TangentType type) {
    switch (type) {
    case TangentType::kFixed:
    case TangentType::kLinear:
    case TangentType::kFlat:
    case TangentType::kStep:
    case TangentType::kStepNext:
        return false;
    default:
        return true;
    }
}

}  // namespace Tumbra::CurveEval
