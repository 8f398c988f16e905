#pragma once

#include <vector>

#include <Eigen/Core>

#include "wbc/control/tasks.h"
#include "wbc/multibody/data.h"
#include "wbc/multibody/model.h"

namespace Tumbra::Control {

using RowMatrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

/// The pose of a contact link when its contact began, world frame: where the
/// contact rows pull it back to.
struct ContactAnchor {
    int link = 0;
    Eigen::Matrix3d rotation = Eigen::Matrix3d::Identity();  ///< link axes in the world
    Eigen::Vector3d origin = Eigen::Vector3d::Zero();        ///< link origin, length units
};

/// The quadratic program of one substep in the form of Qp::Problem, over
///
///     x = (joint accelerations, nv; pyramid edge coefficients, 4 per contact)
///
/// where contact i pushes with f_i = E_i b_i, the columns of E_i being the
/// edges n + mu t of its friction pyramid times the model's weight (its
/// mass without gravity), and b_i >= 0. The rows: the
/// equations of motion M a + c - Jcᵀ f = tau of every velocity entry that is
/// unactuated (tau = 0) or limited (|tau| <= limit), in velocity order; then
/// three per contact, the contact point's acceleration Jc a + dJc/dt v that
/// holds it (pulled back to its anchor).
struct ControlProgram {
    RowMatrix h;                  ///< Hessian, n x n
    Eigen::VectorXd g;            ///< linear term, n
    RowMatrix a;                  ///< rows, m x n
    Eigen::VectorXd lb, ub;       ///< bounds of x, n
    Eigen::VectorXd lbA, ubA;     ///< bounds of the rows, m
    std::vector<int> motionRows;  ///< the velocity entry of each equation-of-motion row
    /// Per contact, the 3 x 4 edges E_i of its friction pyramid, world.
    std::vector<Eigen::Matrix<double, 3, 4>> edges;

    ///@name Working space
    Eigen::MatrixXd jacobian, linkJacobian, contactJacobian;
    Eigen::VectorXd difference;
};

/// Fills `program` for the configuration q and velocity v, after
/// forwardKinematics, forwardVelocity, massMatrix and biasForces of them into
/// `data`. `anchors` holds one entry per link with a contact. Throws
/// std::invalid_argument for a problem whose sizes or values do not fit the
/// model (naming them), std::out_of_range for a link beyond it.
void buildProgram(const Multibody::Model& model, const Multibody::Data& data,
                  const Eigen::VectorXd& q, const Eigen::VectorXd& v, const ControlProblem& problem,
                  const std::vector<ContactAnchor>& anchors, ControlProgram& program);

/// The anchor of `link` in `anchors`; throws std::invalid_argument without one.
const ContactAnchor& anchorOf(const std::vector<ContactAnchor>& anchors, int link);

}  // namespace Tumbra::Control
