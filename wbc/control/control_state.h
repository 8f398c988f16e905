#pragma once

#include <optional>
#include <vector>

#include <Eigen/Core>

#include "wbc/control/control_program.h"
#include "wbc/control/tasks.h"
#include "wbc/multibody/data.h"
#include "wbc/multibody/model.h"
#include "wbc/qp/problem.h"
#include "wbc/qp/status.h"

namespace Tumbra::Control {

/// What the control of one model keeps from substep to substep: its
/// evaluation, its program, the solver it hot-starts, the anchors of its
/// contacts, and the results of the last step. Belongs to the model it was
/// made for.
struct ControlState {
    explicit ControlState(const Multibody::Model& model) : data(model) {}

    Multibody::Data data;
    ControlProgram program;
    /// Sized for the program of the last step; hot-started while the program
    /// keeps its shape (the same contacts and limited joints).
    std::optional<Qp::Problem> solver;
    std::vector<ContactPoint> contacts;  ///< of the program the solver last solved
    std::vector<int> motionRows;         ///< of the program the solver last solved
    std::vector<ContactAnchor> anchors;  ///< one per link in contact
    Eigen::VectorXd solution;            ///< of the last solve

    ///@name Results of the last step
    Eigen::VectorXd acceleration;   ///< joint accelerations, velocityCount
    Eigen::VectorXd contactForces;  ///< world, N, 3 per contact in problem order
    Qp::Status status = Qp::Status::kNotSolved;
    int iterations = 0;  ///< active-set changes of the last solve
    bool hot = false;    ///< whether the last solve was hot-started
};

}  // namespace Tumbra::Control
