#pragma once

#include "core/components/limit_component.h"
#include "core/math/types.h"
#include "simulation/bullet/joints/d6_joint.h"

namespace Tumbra::joint {

/// The original engine's D6 limits, which a limited axis keeps when its
/// pair is not soft: linear limits of +-3.4028234e38 / 3 (unbounded in
/// practice), twist -pi/2..pi/2, a swing cone of pi/2 by pi/2 and a pyramid
/// of +-pi/2, all hard; every axis free (the builders' free start).
TmD6JointSettings d6Defaults();

/// Stiffness and damping below 3.4028234e35 times 1000, others unchanged.
float scaledGain(float gain);

/// Applies the limit record: the motions (above 0 limited, below 0 locked,
/// 0 or NaN as they were), then, for a soft linear pair, the linear limits
/// -v..v; for a soft angular pair the twist limit and, when both swings are
/// above 0, a pyramid (`pyramid` not 0) or a cone of swing1 by swing2; the
/// gains scaled by scaledGain.
void setupLimits(TmD6JointSettings& joint, const TmLimitComponent& limit);

/// Auto-orientation: turns a hinge on swing1 or swing2 into a twist hinge,
/// and a twist with one swing into two swings, on the copy of the limit; both
/// frames are turned on the right by the rotation it returns (the identity
/// when no case applies, which leaves all three unchanged).
Math::Quaterniond autoOrient(TmLimitComponent& limit, Math::Matrix4d& parentFrame,
                             Math::Matrix4d& childFrame);

}  // namespace Tumbra::joint
