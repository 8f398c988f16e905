#pragma once

#include <memory>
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
    /// Set by recall: the active set the next solve starts from when the
    /// program keeps the shape of the recalled solver's.
    std::optional<std::vector<Qp::Problem::Active>> restart;

    ///@name Results of the last step
    Eigen::VectorXd acceleration;   ///< joint accelerations, velocityCount
    Eigen::VectorXd contactForces;  ///< world, N, 3 per contact in problem order
    Qp::Status status = Qp::Status::kNotSolved;
    int iterations = 0;  ///< active-set changes of the last solve
    bool hot = false;    ///< whether the last solve was hot-started
};

/// What the next step of a ControlState depends on besides q and v: with
/// them, enough to go on exactly as it went on from the moment it was taken.
/// Kept for every frame, so each list is shared with the memory of the frame
/// before while it stays the same; a null list is an empty one.
struct ControlMemory {
    std::shared_ptr<const std::vector<ContactAnchor>> anchors;
    /// Of the program the solver last solved.
    std::shared_ptr<const std::vector<ContactPoint>> contacts;
    std::shared_ptr<const std::vector<int>> motionRows;  ///< of the program the solver last solved
    /// The solver's size and the active set of its last solve; null without
    /// a solver to hot-start.
    int variables = 0;
    int constraints = 0;
    std::shared_ptr<const std::vector<Qp::Problem::Active>> activeSet;
};

}  // namespace Tumbra::Control
