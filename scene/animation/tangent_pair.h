#pragma once

#include "scene/curve_eval/tangent.h"

/// The in and out tangents of one keyframe.
struct TmTangentPair {
    Tumbra::CurveEval::Tangent tanIn;   ///< shapes the segment that ends at the key
    Tumbra::CurveEval::Tangent tanOut;  ///< shapes the segment that starts at the key
};
