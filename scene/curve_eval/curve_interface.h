#pragma once

#include "scene/curve_eval/infinity_type.h"
#include "scene/curve_eval/keyframe.h"

namespace Tumbra::CurveEval {

/// What the evaluator reads of a curve. Keys are sorted by ascending time and
/// each key's index is its position.
class ICurve {
public:
    virtual ~ICurve() = default;

    /// Copies key i into out; false when i is not below the count.
    virtual bool keyframeAtIndex(int i, Keyframe& out) const = 0;
    /// Copies the first key whose time is at least t, or the last key when t
    /// is after it; false for a curve without keys.
    virtual bool keyframe(double t, Keyframe& out) const = 0;
    virtual bool first(Keyframe& out) const = 0;
    virtual bool last(Keyframe& out) const = 0;
    virtual InfinityType preInfinityType() const = 0;
    virtual InfinityType postInfinityType() const = 0;
    /// Weighted curves take the length of fixed tangents into account.
    virtual bool isWeighted() const = 0;
    virtual unsigned int keyframeCount() const = 0;
    /// True when the curve holds one value throughout.
    virtual bool isStatic() const = 0;
};

}  // namespace Tumbra::CurveEval
