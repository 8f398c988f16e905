#include "scene/animation/clip_channel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/math/interpolation.h"

namespace {

// The two keys around a time that decide a matrix channel's blend, times
// rounded to whole numbers (halves away from zero).
struct BlendKeys {
    bool beforeSecondKey = true;  ///< at or before the first key: no blend
    double earlierTime = 0.0;
    double laterTime = 0.0;
    Tumbra::CurveEval::Tangent earlierOut;
    Tumbra::CurveEval::Tangent laterIn;
};

// Where t lies from the earlier to the later key, as the matrix blend weight.
double blendWeight(double t, const BlendKeys& keys) {
    switch (keys.earlierOut.type) {
    case Tumbra::CurveEval::TangentType::kLinear:
        if (keys.laterTime == keys.earlierTime) return t >= keys.laterTime ? 1.0 : 0.0;
        return std::clamp((t - keys.earlierTime) / (keys.laterTime - keys.earlierTime), 0.0, 1.0);
    case Tumbra::CurveEval::TangentType::kStep:
        return t >= keys.laterTime ? 1.0 : 0.0;
    default: {
        // Eased by the keys' own tangents, from 0 to 1; not clamped.
        const Tumbra::CurveEval::Tangent linear{Tumbra::CurveEval::TangentType::kLinear, 0.0f,
                                                0.0f};
        TmCurve easing;
        // A new curve takes any key.
        (void)easing.setKeyframe(keys.earlierTime, 0.0, linear, keys.earlierOut);
        (void)easing.setKeyframe(keys.laterTime, 1.0, keys.laterIn, linear);
        return easing.evaluate(t);
    }
    }
}

}  // namespace

double TmClipChannel::evaluate(double t, unsigned long index) const {
    const auto it = mCurves.find(index);
    if (it == mCurves.end()) throw std::out_of_range("unordered_map::at: key not found");
    return it->second.evaluate(t);
}

Tumbra::Math::Vector3d TmClipChannel::evaluateVector(double t) const {
    Tumbra::Math::Vector3d result(0.0);
    for (const auto& [index, curve] : mCurves) {
        if (index < 3) result[static_cast<int>(index)] = curve.evaluate(t);
    }
    return result;
}

Tumbra::Math::Matrix4d TmClipChannel::evaluateMatrix(double t) const {
    Tumbra::Math::Matrix4d before(1.0);
    Tumbra::Math::Matrix4d after(1.0);
    BlendKeys keys;
    for (const auto& [index, curve] : mCurves) {
        Tumbra::CurveEval::Keyframe later;
        if (index > 15 || !curve.keyframe(t, later)) continue;
        Tumbra::CurveEval::Keyframe earlier = later;
        if (later.index > 0) curve.keyframeAtIndex(later.index - 1, earlier);
        const auto column = static_cast<int>(index / 4);
        const auto row = static_cast<int>(index % 4);
        before[column][row] = earlier.value;
        after[column][row] = later.value;
        keys = {later.index == 0, std::round(earlier.time), std::round(later.time), earlier.tanOut,
                later.tanIn};
    }
    if (keys.beforeSecondKey) return before;
    return Tumbra::Math::interpolateMatrix(before, after, blendWeight(t, keys));
}

TmStatus TmClipChannel::removeCurve(unsigned long index) {
    return mCurves.erase(index) > 0 ? TmStatus::kSuccess : TmStatus::kFailure;
}
