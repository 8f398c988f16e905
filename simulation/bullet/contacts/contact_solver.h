#pragma once

#include <vector>

#include "simulation/bullet/joints/joint_solver.h"

namespace Tumbra::Physics {

/// A scene's constraint solver: the joint library's, with compliant contacts
/// (a spring, Body::setContactSpring) held within the contact offset. The
/// spring carries a point while it stays within a quarter of the larger contact
/// offset of its two bodies; a point that the step would take deeper is held
/// there by a hard contact instead, so that a light body carrying a heavy
/// load on its spring (a foot under a character) does not sink through what
/// it stands on.
class ContactSolver : public Joints::JointSolver {
public:
    /// A point made hard for one step, with what it was before.
    struct Held {
        btManifoldPoint* point;
        btScalar distance;
        int flags;
    };

protected:
    void convertContacts(btPersistentManifold** manifolds, int count,
                         const btContactSolverInfo& info) override;

private:
    std::vector<Held> held_;  ///< the step's, kept for its capacity
};

}  // namespace Tumbra::Physics
