#pragma once

#include "scene/curve_eval/tangent.h"

namespace Tumbra::CurveEval {

/// One key of a scalar curve.
struct Keyframe {
    double time = 0.0;
    double value = 0.0;
    int index = 0;                     ///< position in its curve
    Tangent tanIn;                     ///< shapes the segment that ends here
    Tangent tanOut;                    ///< shapes the segment that starts here
    double quaternionW = 1.0;          ///< for quaternion curves; scalar evaluation ignores it
    bool linearInterpolation = false;  ///< the segment that starts here is a straight line
};

}  // namespace Tumbra::CurveEval
