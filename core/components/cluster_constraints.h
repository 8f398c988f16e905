#pragma once

#include <cstdint>
#include <vector>

#include "core/math/types.h"

/// How a cluster's glue breaks.
enum class TmBreakMethod : std::int16_t {
    kForce = 0,    ///< the joint breaks when its force or torque reaches the limit
    kImpulse = 1,  ///< when a frame's summed impulse reaches limit x frame time
};

/// A cluster's glue: the settings from its properties and one constraint per
/// pair of pieces whose hull vertices lie within the glue distance.
struct TmClusterConstraints {
    std::uint64_t count = 0;
    /// 0 or below: no glue.
    float glueStrength = 0.0f;
    /// Scene units, scaled cluster space.
    float glueDistance = 0.01f;
    bool selfCollide = true;
    bool propagateBreakage = true;
    TmBreakMethod breakMethod = TmBreakMethod::kImpulse;
    /// The lower piece index of each constraint.
    std::vector<std::uint16_t> pieceA;
    /// The higher piece index of each constraint.
    std::vector<std::uint16_t> pieceB;
    /// Each joint frame in scaled cluster space: columns x, y, z axis and anchor.
    std::vector<Tumbra::Math::Matrix4d> frames;
    /// The strength the break force comes from; 0 or below: unbreakable.
    std::vector<float> forceStrength;
    /// 0 or below: the break torque is unlimited.
    std::vector<float> torqueStrength;
    std::vector<bool> broken;
};
