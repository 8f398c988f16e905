#pragma once

#include <cstdint>

namespace Tumbra::CurveEval {

/// What a curve does before its first key (pre) or after its last key (post).
enum class InfinityType : std::int32_t {
    kConstant = 0,       ///< hold the end key's value
    kLinear = 1,         ///< continue along the end key's outer tangent
    kCycle = 2,          ///< repeat the keyed range
    kCycleRelative = 3,  ///< repeat it, each repetition offset by last - first value
    kOscillate = 4,      ///< repeat it forwards and backwards in turn
};

}  // namespace Tumbra::CurveEval
