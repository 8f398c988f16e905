#pragma once

#include <unordered_map>

#include "core/export.h"
#include "core/math/types.h"
#include "core/shared/enums.h"
#include "scene/animation/curve.h"

/// The curves of one animated value of a clip target, by element index: 0
/// for a scalar, 0 to 2 (x, y, z) for a vector, 0 to 15 for a matrix, where
/// index i is column i / 4, row i mod 4.
class TM_API TmClipChannel {
public:
    using Curves = std::unordered_map<unsigned long, TmCurve>;

    /// The channel's own map; looking an index up with [] adds an empty curve.
    Curves& curves() { return mCurves; }
    const Curves& curves() const { return mCurves; }

    /// The curve of that index at t; std::out_of_range when there is none.
    double evaluate(double t, unsigned long index) const;
    /// Elements 0 to 2 from the curves of those indices at t; elements
    /// without a curve are 0, curves of other indices are not read.
    Tumbra::Math::Vector3d evaluateVector(double t) const;
    /// The transform at t, element i from the curve of index i. The element
    /// curves of a matrix channel share their keys' times and tangents, so the
    /// blend between the matrices of the keys around t is decided once, by the
    /// earlier key's out-tangent, with key times rounded to whole frames:
    /// linear, stepped at the later key, or eased through a 0-to-1 curve over
    /// the two keys' tangents. Before the first key, the first key's matrix.
    /// Elements without a curve or keys are those of the identity; curves of
    /// indices above 15 are not read.
    Tumbra::Math::Matrix4d evaluateMatrix(double t) const;
    /// kSuccess when the curve of that index was removed, kFailure when there was none.
    TmStatus removeCurve(unsigned long index);

private:
    Curves mCurves;
};
