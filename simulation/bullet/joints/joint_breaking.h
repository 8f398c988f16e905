#pragma once

#include <functional>

class btDynamicsWorld;

namespace Tumbra::Joints {

class Joint;

/// Called for each joint as it breaks.
using JointBreakHook = std::function<void(Joint& joint)>;

/// After each substep of `world`: breaks every joint of this library in it
/// whose applied force or torque reached its threshold (Joint::breakIfOverloaded)
/// and reports each one to `onBreak` (which may be empty). The number that broke.
int breakOverloadedJoints(btDynamicsWorld& world, const JointBreakHook& onBreak);

}  // namespace Tumbra::Joints
