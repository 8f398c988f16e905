#include "simulation/bullet/joints/joint_breaking.h"

#include <vector>

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include "simulation/bullet/joints/joint_core.h"

namespace Tumbra::Joints {

int breakOverloadedJoints(btDynamicsWorld& world, const JointBreakHook& onBreak) {
    // Reported after the walk: a hook may remove constraints from the world.
    std::vector<Joint*> broken;
    for (int i = 0; i < world.getNumConstraints(); ++i) {
        Joint* joint = Joint::fromConstraint(world.getConstraint(i));
        if (joint && joint->breakIfOverloaded()) broken.push_back(joint);
    }
    if (onBreak)
        for (Joint* joint : broken) onBreak(*joint);
    return static_cast<int>(broken.size());
}

}  // namespace Tumbra::Joints
