#include "scene/animation/curve.h"

#include <algorithm>
#include <cmath>

using Tumbra::CurveEval::Keyframe;

namespace {

bool withinTolerance(double a, double b) {
    return std::abs(a - b) < TmCurve::kTimeTolerance;
}

void renumberFrom(std::vector<Keyframe>& keys, std::size_t position) {
    for (std::size_t i = position; i < keys.size(); ++i) keys[i].index = static_cast<int>(i);
}

// The position of the first time at least t among sorted times, or the
// count. Keys usually lie at even spacing, so the position is first guessed
// from where t lies between the first and the last time; when the guess
// misses, a binary search free of branches on the data follows, so that
// times in random order cost no mispredictions.
std::size_t lowerBound(const std::vector<double>& times, double t) {
    const std::size_t size = times.size();
    if (size < 2) return size == 1 && times[0] < t ? 1 : 0;
    const double span = times.back() - times.front();
    const double guess = (t - times.front()) / span * static_cast<double>(size - 1);
    if (guess > 0.0 && guess < static_cast<double>(size - 1)) {
        const auto upper = static_cast<std::size_t>(guess) + 1;
        // Both tests at once: one branch, taken nearly always or nearly never.
        if (static_cast<int>(times[upper - 1] < t) & static_cast<int>(t <= times[upper]))
            return upper;
    }
    const double* base = times.data();
    std::size_t count = size;
    while (count > 1) {
        const std::size_t half = count / 2;
        const double* middle = base + half;
        base = middle[-1] < t ? middle : base;
        count -= half;
    }
    return static_cast<std::size_t>(base - times.data()) + static_cast<std::size_t>(*base < t);
}

bool withRoundedTime(bool found, Keyframe& out) {
    if (found) out.time = std::round(out.time);
    return found;
}

}  // namespace

TmCurve::~TmCurve() = default;

bool TmCurve::keyframeAtIndex(int i, Keyframe& out) const {
    if (i < 0 || static_cast<std::size_t>(i) >= mKeyframes.size()) return false;
    out = mKeyframes[static_cast<std::size_t>(i)];
    return true;
}

bool TmCurve::keyframe(double t, Keyframe& out) const {
    if (mKeyframes.empty()) return false;
    out = mKeyframes[std::min(lowerBound(mTimes, t), mKeyframes.size() - 1)];
    return true;
}

bool TmCurve::first(Keyframe& out) const {
    return keyframeAtIndex(0, out);
}

bool TmCurve::last(Keyframe& out) const {
    return keyframeAtIndex(static_cast<int>(mKeyframes.size()) - 1, out);
}

Tumbra::CurveEval::InfinityType TmCurve::preInfinityType() const {
    return Tumbra::CurveEval::InfinityType::kConstant;
}

Tumbra::CurveEval::InfinityType TmCurve::postInfinityType() const {
    return Tumbra::CurveEval::InfinityType::kConstant;
}

bool TmCurve::isWeighted() const {
    return false;
}

unsigned int TmCurve::keyframeCount() const {
    return static_cast<unsigned int>(mKeyframes.size());
}

bool TmCurve::isStatic() const {
    return mKeyframes.size() < 2;
}

double TmCurve::evaluate(double t) const {
    return Tumbra::CurveEval::evaluateCurve(t, *this);
}

TmStatus TmCurve::setKeyframe(double t, double value, Tumbra::CurveEval::Tangent tanIn,
                              Tumbra::CurveEval::Tangent tanOut) {
    // One difference decides both the place and the match: every key before
    // the place lies a whole tolerance or more before t, and the key at the
    // place either matches (closer than the tolerance) or lies a whole
    // tolerance or more after t. So the keys stay sorted and apart.
    auto it = std::partition_point(mKeyframes.begin(), mKeyframes.end(), [t](const Keyframe& key) {
        return key.time - t <= -kTimeTolerance;
    });
    if (it != mKeyframes.end() && it->time - t < kTimeTolerance) {
        it->value = value;
        return TmStatus::kSuccess;
    }
    const auto position = static_cast<std::size_t>(it - mKeyframes.begin());
    Keyframe key;
    key.time = t;
    key.value = value;
    key.tanIn = tanIn;
    key.tanOut = tanOut;
    mKeyframes.insert(it, key);
    mTimes.insert(mTimes.begin() + static_cast<std::ptrdiff_t>(position), t);
    renumberFrom(mKeyframes, position);
    return TmStatus::kSuccess;
}

TmStatus TmCurve::removeKeyframe(double t) {
    return removeKeyframe(indexAtTime(t));
}

TmStatus TmCurve::removeKeyframe(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= mKeyframes.size()) return TmStatus::kIgnored;
    mKeyframes.erase(mKeyframes.begin() + i);
    mTimes.erase(mTimes.begin() + i);
    renumberFrom(mKeyframes, static_cast<std::size_t>(i));
    return TmStatus::kSuccess;
}

int TmCurve::indexAtTime(double t) const {
    const auto it = std::find_if(mKeyframes.begin(), mKeyframes.end(),
                                 [t](const Keyframe& key) { return withinTolerance(key.time, t); });
    return it != mKeyframes.end() ? static_cast<int>(it - mKeyframes.begin()) : -1;
}

TmStatus TmCurve::offset(double dt) {
    if (mKeyframes.empty()) return TmStatus::kIgnored;
    for (Keyframe& key : mKeyframes) key.time += dt;
    for (double& time : mTimes) time += dt;
    return TmStatus::kSuccess;
}

TmStatus TmCurve::setInterpolation(int i, Tumbra::CurveEval::Tangent tanIn,
                                   Tumbra::CurveEval::Tangent tanOut) {
    if (i < 0 || static_cast<std::size_t>(i) >= mKeyframes.size()) return TmStatus::kIgnored;
    Keyframe& key = mKeyframes[static_cast<std::size_t>(i)];
    key.tanIn = tanIn;
    key.tanOut = tanOut;
    return TmStatus::kSuccess;
}

bool TmCurve::getClosestKeyframe(double t, Keyframe& out) const {
    return withRoundedTime(keyframe(t, out), out);
}

bool TmCurve::getKeyframeAtIndex(unsigned long i, Keyframe& out) const {
    return withRoundedTime(i < mKeyframes.size() && keyframeAtIndex(static_cast<int>(i), out), out);
}

bool TmCurve::getSurroundingValues(double t, double& alpha, double& previous, double& next) const {
    Keyframe key;
    if (!keyframe(t, key)) return false;
    next = key.value;
    if (key.index == 0) {
        previous = key.value;
        alpha = 0.0;
        return true;
    }
    const Keyframe& before = mKeyframes[static_cast<std::size_t>(key.index - 1)];
    previous = before.value;
    alpha = std::clamp((t - before.time) / (key.time - before.time), 0.0, 1.0);
    return true;
}
