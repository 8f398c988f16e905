#pragma once

#include "scene/curve_eval/keyframe.h"

namespace Tumbra::CurveEval {

/// The straight line from a to b at time t.
double linearSegment(double t, const Keyframe& a, const Keyframe& b);

/// The cubic Hermite segment from a (slope m0) to b (slope m1) at time t,
/// with a.time < t < b.time.
double hermiteSegment(double t, const Keyframe& a, double m0, const Keyframe& b, double m1);

/// A Bezier handle relative to its key: dt >= 0 along time, dv along value.
struct BezierHandle {
    double dt;
    double dv;
};

/// The handle of a tangent of a weighted curve over a segment of length span:
/// (x, y) / 3 for a fixed tangent, a third of the span along `slope` for any
/// other, never reaching past the segment's other end.
BezierHandle bezierHandle(const Tangent& tangent, double slope, double span);

/// The cubic Bezier segment in (time, value) from a, with handle `out` added,
/// to b, with handle `in` subtracted, at time t with a.time < t < b.time.
double bezierSegment(double t, const Keyframe& a, BezierHandle out, const Keyframe& b,
                     BezierHandle in);

}  // namespace Tumbra::CurveEval
