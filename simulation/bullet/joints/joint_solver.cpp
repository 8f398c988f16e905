#include "simulation/bullet/joints/joint_solver.h"

#include "simulation/bullet/joints/joint_core.h"

namespace Tumbra::Joints {

void JointSolver::convertJoints(btTypedConstraint** constraints, int count,
                                const btContactSolverInfo& info) {
    for (int i = 0; i < count; ++i)
        if (Joint* joint = Joint::fromConstraint(constraints[i])) joint->expectScaledSoftRows();
    btSequentialImpulseConstraintSolver::convertJoints(constraints, count, info);
    for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
        auto* constraint = static_cast<btTypedConstraint*>(row.m_originalContactPoint);
        if (row.m_cfm <= 0 || !Joint::fromConstraint(constraint)) continue;
        // lambda += (rhs - cfm lambda - D J dv) / (1 + cfm): the same
        // solution, reached at once for a row alone.
        const btScalar scale = 1 / (1 + row.m_cfm);
        row.m_jacDiagABInv *= scale;
        row.m_rhs *= scale;
        row.m_cfm *= scale;
    }
}

}  // namespace Tumbra::Joints
