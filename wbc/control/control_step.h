#pragma once

#include <Eigen/Core>

#include "wbc/control/control_state.h"
#include "wbc/control/tasks.h"
#include "wbc/multibody/model.h"
#include "wbc/qp/status.h"

namespace Tumbra::Control {

/// One substep of control: evaluates the model at (q, v), solves the
/// program of `problem` (from scratch the first time and whenever its shape
/// changes, hot-started after), and integrates semi-implicitly over dt
/// seconds: v += a dt, then q moves at the new v. A link that comes into
/// contact is anchored at its pose now; one that leaves forgets its anchor.
/// When the program has no optimal solution (infeasible, or cut short by the
/// iteration limit) the model moves as if unactuated and free, a = -M⁻¹ c,
/// for this substep, and the next solve starts from scratch; the status says
/// which. Throws std::invalid_argument for a dt that is not positive and
/// finite, vectors or a problem that do not fit the model, or a state made
/// for another model.
Qp::Status step(const Multibody::Model& model, const ControlProblem& problem, double dt,
                Eigen::VectorXd& q, Eigen::VectorXd& v, ControlState& state);

/// Forgets the anchors and the hot-start state: the next step starts afresh.
void reset(ControlState& state);

/// What the next step of `state` depends on besides q and v; the lists
/// that hold the same values as those of `before`, bit for bit, are shared
/// with it.
ControlMemory remember(const ControlState& state, const ControlMemory* before = nullptr);

/// Puts `memory` back into `state`: the next step with the q, v and problem
/// of that moment solves and moves exactly as it did then, hot-started from
/// the recalled active set (a new solver of the recalled size).
void recall(const ControlMemory& memory, ControlState& state);

}  // namespace Tumbra::Control
