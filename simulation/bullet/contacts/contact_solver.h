#pragma once

#include "simulation/bullet/joints/joint_solver.h"

namespace Tumbra::Physics {

/// A scene's constraint solver: the joint library's, with compliant contacts
/// (a spring, Body::setContactSpring) held within the contact offset. A point
/// that a step would take deeper than half the larger contact offset of its
/// two bodies is solved as a hard contact until it is shallower again, so
/// that a light body carrying a heavy load on its spring (a foot under a
/// character) does not sink through what it stands on.
class ContactSolver : public Joints::JointSolver {
protected:
    void convertContacts(btPersistentManifold** manifolds, int count,
                         const btContactSolverInfo& info) override;
};

}  // namespace Tumbra::Physics
