#pragma once

#include <vector>

#include "core/export.h"
#include "core/shared/enums.h"
#include "scene/curve_eval/curve_eval.h"

/// One keyframed scalar curve of a clip. Keys stay sorted by ascending time,
/// no two closer than kTimeTolerance, each key's index equal to its position.
/// Constant before the first and after the last key, never weighted.
class TM_API TmCurve : public Tumbra::CurveEval::ICurve {
public:
    /// Keys are matched to a time within this absolute difference.
    static constexpr double kTimeTolerance = 1e-6;

    TmCurve() = default;
    TmCurve(const TmCurve&) = default;
    TmCurve& operator=(const TmCurve&) = default;
    TmCurve(TmCurve&&) noexcept = default;
    TmCurve& operator=(TmCurve&&) noexcept = default;
    ~TmCurve() override;

    bool keyframeAtIndex(int i, Tumbra::CurveEval::Keyframe& out) const override;
    /// The first key at or after t (exact comparison), else the last key.
    bool keyframe(double t, Tumbra::CurveEval::Keyframe& out) const override;
    bool first(Tumbra::CurveEval::Keyframe& out) const override;
    bool last(Tumbra::CurveEval::Keyframe& out) const override;
    Tumbra::CurveEval::InfinityType preInfinityType() const override;
    Tumbra::CurveEval::InfinityType postInfinityType() const override;
    bool isWeighted() const override;
    unsigned int keyframeCount() const override;
    /// True for fewer than two keys.
    bool isStatic() const override;

    /// The value at time t (see Tumbra::CurveEval::evaluateCurve).
    double evaluate(double t) const;

    /// A key within the tolerance of t gets the new value and keeps its time
    /// and tangents; otherwise a new key is inserted in time order.
    TmStatus setKeyframe(double t, double value, Tumbra::CurveEval::Tangent tanIn,
                         Tumbra::CurveEval::Tangent tanOut);
    /// kIgnored when no key lies within the tolerance of t.
    TmStatus removeKeyframe(double t);
    /// kIgnored when i is not a key's index.
    TmStatus removeKeyframe(int i);
    /// The index of the first key within the tolerance of t, or -1.
    int indexAtTime(double t) const;
    /// Moves every key by dt; kIgnored on a curve without keys.
    TmStatus offset(double dt);
    /// Replaces both tangents of key i; kIgnored when i is not a key's index.
    TmStatus setInterpolation(int i, Tumbra::CurveEval::Tangent tanIn,
                              Tumbra::CurveEval::Tangent tanOut);

    /// keyframe(t), its time rounded to a whole number (halves away from zero).
    bool getClosestKeyframe(double t, Tumbra::CurveEval::Keyframe& out) const;
    /// Key i, its time rounded to a whole number (halves away from zero).
    bool getKeyframeAtIndex(unsigned long i, Tumbra::CurveEval::Keyframe& out) const;
    /// The values of the keys around t and where t lies between their times
    /// (alpha in [0, 1]); before the first key both are its value and alpha 0.
    bool getSurroundingValues(double t, double& alpha, double& previous, double& next) const;

    const std::vector<Tumbra::CurveEval::Keyframe>& keyframes() const { return mKeyframes; }

private:
    std::vector<Tumbra::CurveEval::Keyframe> mKeyframes;
    /// The keys' times, in step with mKeyframes: the search by time reads
    /// only these.
    std::vector<double> mTimes;
};
