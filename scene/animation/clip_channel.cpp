#include "scene/animation/clip_channel.h"

#include <stdexcept>

double TmClipChannel::evaluate(double t, unsigned long index) const {
    const auto it = mCurves.find(index);
    if (it == mCurves.end())
        throw std::out_of_range("unordered_map::at: key not found");
    return it->second.evaluate(t);
}

Tumbra::Math::Vector3d TmClipChannel::evaluateVector(double t) const {
    Tumbra::Math::Vector3d result(0.0);
    for (const auto& [index, curve] : mCurves) {
        if (index < 3)
            result[static_cast<int>(index)] = curve.evaluate(t);
    }
    return result;
}

TmStatus TmClipChannel::removeCurve(unsigned long index) {
    return mCurves.erase(index) > 0 ? TmStatus::kSuccess : TmStatus::kFailure;
}
