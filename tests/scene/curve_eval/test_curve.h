#pragma once

#include <vector>

#include "scene/curve_eval/curve_eval.h"

namespace CurveEvalTest {

using Tumbra::CurveEval::InfinityType;
using Tumbra::CurveEval::Keyframe;
using Tumbra::CurveEval::Tangent;
using Tumbra::CurveEval::TangentType;

/// A plain curve over a key list, with every setting of the interface open,
/// so the evaluator is tested apart from the clip curves.
class TestCurve : public Tumbra::CurveEval::ICurve {
public:
    std::vector<Keyframe> keys;
    InfinityType pre = InfinityType::kConstant;
    InfinityType post = InfinityType::kConstant;
    bool weighted = false;

    /// Appends a key with the given tangents (fixed tangents take x and y).
    TestCurve& add(double time, double value, Tangent in, Tangent out) {
        Keyframe key;
        key.time = time;
        key.value = value;
        key.index = static_cast<int>(keys.size());
        key.tanIn = in;
        key.tanOut = out;
        keys.push_back(key);
        return *this;
    }
    TestCurve& add(double time, double value, TangentType type = TangentType::kLinear) {
        return add(time, value, {type, 0.0f, 0.0f}, {type, 0.0f, 0.0f});
    }

    double operator()(double t) const { return Tumbra::CurveEval::evaluateCurve(t, *this); }

    bool keyframeAtIndex(int i, Keyframe& out) const override {
        if (i < 0 || i >= static_cast<int>(keys.size())) return false;
        out = keys[static_cast<std::size_t>(i)];
        return true;
    }
    bool keyframe(double t, Keyframe& out) const override {
        if (keys.empty()) return false;
        out = keys.back();
        for (const Keyframe& key : keys) {
            if (key.time >= t) {
                out = key;
                break;
            }
        }
        return true;
    }
    bool first(Keyframe& out) const override { return keyframeAtIndex(0, out); }
    bool last(Keyframe& out) const override {
        return keyframeAtIndex(static_cast<int>(keys.size()) - 1, out);
    }
    InfinityType preInfinityType() const override { return pre; }
    InfinityType postInfinityType() const override { return post; }
    bool isWeighted() const override { return weighted; }
    unsigned int keyframeCount() const override { return static_cast<unsigned int>(keys.size()); }
    bool isStatic() const override { return keys.size() < 2; }
};

}  // namespace CurveEvalTest
