// The keyframe curve under any sequence of key insertions and removals: the
// keys stay sorted, a whole tolerance apart, numbered by position, and every
// time just set has its key.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_library.h"
#include "scene/animation/curve.h"

namespace {

const Tumbra::CurveEval::Tangent kLinear{Tumbra::CurveEval::TangentType::kLinear, 0.0f, 0.0f};

void requireInvariants(const TmCurve& curve) {
    const auto& keys = curve.keyframes();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        TumbraFuzz::require(keys[i].index == static_cast<int>(i), "keys numbered by position");
        if (i > 0)
            TumbraFuzz::require(keys[i].time - keys[i - 1].time >= TmCurve::kTimeTolerance,
                                "keys sorted and a tolerance apart");
    }
}

}  // namespace

// Each operation takes 3 bytes: what to do, and a time in steps of a quarter
// of the tolerance, so that near and equal times are common.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TmCurve curve;
    for (std::size_t i = 0; i + 3 <= size; i += 3) {
        std::int16_t steps;
        std::memcpy(&steps, data + i + 1, sizeof steps);
        const double t = steps * TmCurve::kTimeTolerance / 4.0;
        if (data[i] % 4 == 0) {
            (void)curve.removeKeyframe(t);  // kIgnored when there is none
        } else {
            (void)curve.setKeyframe(t, data[i], kLinear, kLinear);
            TumbraFuzz::require(curve.indexAtTime(t) >= 0, "a key set is found again");
        }
        requireInvariants(curve);
    }
    return 0;
}
