#include "scene/curve_eval/segment.h"

#include <cmath>

namespace Tumbra::CurveEval {
namespace {

// Bernstein form of a cubic with end points 0 and p3 and inner points p1, p2.
double bezier(double s, double p1, double p2, double p3) {
    const double r = 1.0 - s;
    return 3.0 * r * r * s * p1 + 3.0 * r * s * s * p2 + s * s * s * p3;
}

double bezierDerivative(double s, double p1, double p2, double p3) {
    const double r = 1.0 - s;
    return 3.0 * (r * r * p1 + 2.0 * r * s * (p2 - p1) + s * s * (p3 - p2));
}

// The parameter at which the time cubic reaches u. The handles lie within
// [0, span] along time, so the cubic never decreases: Newton steps kept
// inside a shrinking bracket always converge.
double solveTime(double u, double p1, double p2, double span) {
    double lo = 0.0;
    double hi = 1.0;
    double s = u / span;
    for (int i = 0; i < 64; ++i) {
        const double error = bezier(s, p1, p2, span) - u;
        if (std::abs(error) <= 1e-14 * span) break;
        (error < 0.0 ? lo : hi) = s;
        const double derivative = bezierDerivative(s, p1, p2, span);
        const double newton = derivative > 0.0 ? s - error / derivative : -1.0;
        s = newton > lo && newton < hi ? newton : 0.5 * (lo + hi);
    }
    return s;
}

}  // namespace

double linearSegment(double t, const Keyframe& a, const Keyframe& b) {
    return a.value + (b.value - a.value) * ((t - a.time) / (b.time - a.time));
}

double hermiteSegment(double t, const Keyframe& a, double m0, const Keyframe& b, double m1) {
    const double h = b.time - a.time;
    const double s = (t - a.time) / h;
    const double s2 = s * s;
    const double s3 = s2 * s;
    return (2.0 * s3 - 3.0 * s2 + 1.0) * a.value + (s3 - 2.0 * s2 + s) * h * m0 +
           (-2.0 * s3 + 3.0 * s2) * b.value + (s3 - s2) * h * m1;
}

BezierHandle bezierHandle(const Tangent& tangent, double slope, double span) {
    if (tangent.type != TangentType::kFixed) return {span / 3.0, slope * span / 3.0};
    // A fixed tangent pointing back in time points the same way reversed.
    const double sign = tangent.x < 0.0f ? -1.0 : 1.0;
    BezierHandle handle{sign * tangent.x / 3.0, sign * tangent.y / 3.0};
    if (handle.dt > span) {
        handle.dv *= span / handle.dt;
        handle.dt = span;
    }
    return handle;
}

double bezierSegment(double t, const Keyframe& a, BezierHandle out, const Keyframe& b,
                     BezierHandle in) {
    const double span = b.time - a.time;
    const double rise = b.value - a.value;
    const double s = solveTime(t - a.time, out.dt, span - in.dt, span);
    return a.value + bezier(s, out.dv, rise - in.dv, rise);
}

}  // namespace Tumbra::CurveEval
