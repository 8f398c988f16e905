#include "scene/curve_eval/evaluate.h"

#include <algorithm>
#include <cmath>

#include "scene/curve_eval/segment.h"
#include "scene/curve_eval/tangent_slope.h"

namespace Tumbra::CurveEval {
namespace {

// The key at `index`, or null (with `storage` unused) when there is none.
const Keyframe* keyAt(const ICurve& curve, int index, Keyframe& storage) {
    return curve.keyframeAtIndex(index, storage) ? &storage : nullptr;
}

double evaluateSegment(double t, const ICurve& curve, const Keyframe& a, const Keyframe& b) {
    if (a.linearInterpolation) return linearSegment(t, a, b);
    if (a.tanOut.type == TangentType::kStep) return a.value;
    if (a.tanOut.type == TangentType::kStepNext) return b.value;
    if (a.tanOut.type == TangentType::kLinear && b.tanIn.type == TangentType::kLinear)
        return linearSegment(t, a, b);

    Keyframe storage[2];
    const Keyframe* before =
        slopeReadsNeighbours(a.tanOut.type) ? keyAt(curve, a.index - 1, storage[0]) : nullptr;
    const Keyframe* after =
        slopeReadsNeighbours(b.tanIn.type) ? keyAt(curve, b.index + 1, storage[1]) : nullptr;
    const double m0 = outSlope({before, a, &b});
    const double m1 = inSlope({&a, b, after});
    if ((a.tanOut.type == TangentType::kFixed || b.tanIn.type == TangentType::kFixed) &&
        curve.isWeighted()) {
        const double span = b.time - a.time;
        return bezierSegment(t, a, bezierHandle(a.tanOut, m0, span), b,
                             bezierHandle(b.tanIn, m1, span));
    }
    return hermiteSegment(t, a, m0, b, m1);
}

// The value at t, given b, the first key at or after t, inside the keys.
double evaluateAtKey(double t, const ICurve& curve, const Keyframe& b) {
    if (b.index <= 0 || b.time <= t) return b.value;
    Keyframe a;
    curve.keyframeAtIndex(b.index - 1, a);
    return evaluateSegment(t, curve, a, b);
}

// t within [first.time, last.time].
double evaluateInside(double t, const ICurve& curve) {
    Keyframe b;
    curve.keyframe(t, b);
    return evaluateAtKey(t, curve, b);
}

// The slope of the outer tangent of the first (before) or last key.
double endSlope(const ICurve& curve, const Keyframe& end, bool before) {
    Keyframe storage;
    if (before) return inSlope({nullptr, end, keyAt(curve, end.index + 1, storage)});
    return outSlope({keyAt(curve, end.index - 1, storage), end, nullptr});
}

bool isOdd(double cycle) {
    return std::fmod(std::abs(cycle), 2.0) == 1.0;
}

// The keyed range repeated: t is mapped into it (exactly, by fmod, however
// far away t is), mirrored on odd repetitions for kOscillate, and offset by
// the range's rise per repetition for kCycleRelative.
double repeat(double t, const ICurve& curve, const Keyframe& first, const Keyframe& last,
              InfinityType type) {
    const double range = last.time - first.time;
    const double offset = t - first.time;
    double local = std::fmod(offset, range);
    if (local < 0.0) local += range;
    local = std::clamp(local, 0.0, range);
    const double cycle = std::round((offset - local) / range);
    if (type == InfinityType::kOscillate && isOdd(cycle)) local = range - local;
    const double value = evaluateInside(std::min(first.time + local, last.time), curve);
    if (type == InfinityType::kCycleRelative) return value + cycle * (last.value - first.value);
    return value;
}

double extrapolate(double t, const ICurve& curve, const Keyframe& first, const Keyframe& last,
                   bool before) {
    const Keyframe& end = before ? first : last;
    if (std::isinf(t)) return end.value;
    const InfinityType type = before ? curve.preInfinityType() : curve.postInfinityType();
    switch (type) {
    case InfinityType::kLinear:
        return end.value + (t - end.time) * endSlope(curve, end, before);
    case InfinityType::kCycle:
    case InfinityType::kCycleRelative:
    case InfinityType::kOscillate:
        return last.time > first.time ? repeat(t, curve, first, last, type) : end.value;
    case InfinityType::kConstant:
    default:
        return end.value;
    }
}

}  // namespace

double evaluateCurve(double t, const ICurve& curve) {
    Keyframe key;
    if (!curve.keyframe(t, key)) return 0.0;
    if (curve.isStatic() || curve.keyframeCount() < 2) {
        curve.first(key);
        return key.value;
    }
    if (std::isnan(t)) return t;
    // The key found is the first one when t is before it, the last when
    // t is after it.
    Keyframe end;
    if (t < key.time && key.index == 0) {
        curve.last(end);
        return extrapolate(t, curve, key, end, true);
    }
    if (t > key.time) {
        curve.first(end);
        return extrapolate(t, curve, end, key, false);
    }
    return evaluateAtKey(t, curve, key);
}

}  // namespace Tumbra::CurveEval
