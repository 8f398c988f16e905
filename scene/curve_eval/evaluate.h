#pragma once

#include "scene/curve_eval/curve_interface.h"

namespace Tumbra::CurveEval {

/// The curve's value at time t.
///
/// - No key: 0. One key, or a static curve: the first key's value everywhere.
/// - At a key's time: that key's value exactly; where several keys share a
///   time, the first of them.
/// - Between two keys, by the earlier key's out-tangent and the later key's
///   in-tangent: a step (kStep holds the earlier value, kStepNext takes the
///   later one), a straight line (both kLinear, or the earlier key's
///   linearInterpolation set), else a cubic with the two tangents' slopes, a
///   Bezier with fixed tangents' lengths on a weighted curve.
/// - Outside the keys, by the pre- and post-infinity types. A cycle over keys
///   that all share one time, and any infinite t, hold the end key's value.
///   A NaN t gives NaN.
double evaluateCurve(double t, const ICurve& curve);

}  // namespace Tumbra::CurveEval
