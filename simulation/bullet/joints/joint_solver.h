#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace Tumbra::Joints {

/// Bullet's sequential impulse solver, solving the soft rows of this
/// library's joints exactly in the ODE convention and every other row as
/// Bullet does. Bullet's iteration of a row with constraint force mixing cfm
/// converges only for cfm below 1; this solver scales such rows as ODE does
/// (the row's inverse effective mass, rate and cfm by 1 / (1 + cfm)), which
/// keeps each row's solution and lets it converge for any softness. Under
/// Bullet's stock solver the joints keep rows soft only as far as it
/// converges (see joint_rows.cpp).
class JointSolver : public btSequentialImpulseConstraintSolver {
protected:
    void convertJoints(btTypedConstraint** constraints, int count,
                       const btContactSolverInfo& info) override;
};

}  // namespace Tumbra::Joints
