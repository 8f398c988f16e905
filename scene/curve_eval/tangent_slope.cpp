#include "scene/curve_eval/tangent_slope.h"

#include <algorithm>
#include <cmath>

namespace Tumbra::CurveEval {
namespace {

// Keys at equal times have no direction between them.
double secant(const Keyframe& a, const Keyframe& b) {
    const double dt = b.time - a.time;
    return dt > 0.0 ? (b.value - a.value) / dt : 0.0;
}

// The secant to the only neighbour of an end key; 0 for a lone key.
double endSecant(const KeyNeighbours& keys) {
    if (keys.before) return secant(*keys.before, keys.key);
    return keys.after ? secant(keys.key, *keys.after) : 0.0;
}

// Catmull-Rom: the secant from the key before to the key after.
double splineSlope(const KeyNeighbours& keys) {
    if (keys.before && keys.after) return secant(*keys.before, *keys.after);
    return endSecant(keys);
}

// The run (time) and rise (value) from one key to the next.
struct Gap {
    double run;
    double rise;
};

// The spline slope, at most three times the smaller neighbouring secant:
// with both ends of a segment so limited the cubic stays monotone between
// monotone keys.
double limitedSplineSlope(Gap g0, Gap g1) {
    const double bound = 3.0 * std::min(std::abs(g0.rise / g0.run), std::abs(g1.rise / g1.run));
    return std::clamp((g0.rise + g1.rise) / (g0.run + g1.run), -bound, bound);
}

// The weighted harmonic mean of the two secants (monotone cubic
// interpolation), the weights favouring the shorter gap; written with a
// single division.
double harmonicSlope(Gap g0, Gap g1) {
    const double w0 = 2.0 * g1.run + g0.run;
    const double w1 = g1.run + 2.0 * g0.run;
    return (w0 + w1) * g0.rise * g1.rise / (w0 * g0.run * g1.rise + w1 * g1.run * g0.rise);
}

enum class EndRule { kSecant, kFlat };

// Shared by the tangent types that never overshoot their keys: flat at a
// local extremum or next to a key of equal value.
template <double (*interior)(Gap, Gap)>
double shapePreservingSlope(const KeyNeighbours& keys, EndRule atEnd) {
    if (!keys.before || !keys.after) return atEnd == EndRule::kSecant ? endSecant(keys) : 0.0;
    const Gap g0{keys.key.time - keys.before->time, keys.key.value - keys.before->value};
    const Gap g1{keys.after->time - keys.key.time, keys.after->value - keys.key.value};
    // One test of the product's sign: rising and falling keys alternate
    // unpredictably, so separate tests of each rise would be mispredicted.
    if (!(g0.run > 0.0 && g1.run > 0.0 && g0.rise * g1.rise > 0.0)) return 0.0;
    return interior(g0, g1);
}

// outSide: the tangent leaves the key towards the key after.
double slope(const Tangent& tangent, const KeyNeighbours& keys, bool outSide) {
    switch (tangent.type) {
    case TangentType::kFixed:
        return tangent.x != 0.0f ? static_cast<double>(tangent.y) / static_cast<double>(tangent.x)
                                 : 0.0;
    case TangentType::kLinear:
        if (outSide && keys.after) return secant(keys.key, *keys.after);
        if (!outSide && keys.before) return secant(*keys.before, keys.key);
        return endSecant(keys);
    case TangentType::kFlat:
    case TangentType::kStep:
    case TangentType::kStepNext:
        return 0.0;
    case TangentType::kClamped:
        return shapePreservingSlope<limitedSplineSlope>(keys, EndRule::kSecant);
    case TangentType::kPlateau:
        return shapePreservingSlope<limitedSplineSlope>(keys, EndRule::kFlat);
    case TangentType::kAuto:
        return shapePreservingSlope<harmonicSlope>(keys, EndRule::kFlat);
    case TangentType::kSmooth:
    default:
        // Types this evaluator does not know are evaluated as splines.
        return splineSlope(keys);
    }
}

}  // namespace

double inSlope(const KeyNeighbours& keys) {
    return slope(keys.key.tanIn, keys, false);
}

double outSlope(const KeyNeighbours& keys) {
    return slope(keys.key.tanOut, keys, true);
}

}  // namespace Tumbra::CurveEval
