#include "wbc/control/control_step.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <Eigen/Cholesky>

#include "wbc/multibody/argument_checks.h"
#include "wbc/multibody/bias_forces.h"
#include "wbc/multibody/integration.h"
#include "wbc/multibody/kinematics.h"
#include "wbc/multibody/mass_matrix.h"

namespace Tumbra::Control {
namespace {

// Keeps the anchors of links still in contact and anchors the links that
// came into contact at their pose now.
void updateAnchors(const Multibody::Data& data, const std::vector<ContactPoint>& contacts,
                   std::vector<ContactAnchor>& anchors) {
    const auto inContact = [&contacts](int link) {
        return std::any_of(contacts.begin(), contacts.end(),
                           [link](const ContactPoint& c) { return c.link == link; });
    };
    std::erase_if(anchors, [&](const ContactAnchor& a) { return !inContact(a.link); });
    for (const ContactPoint& contact : contacts) {
        if (std::any_of(anchors.begin(), anchors.end(),
                        [&contact](const ContactAnchor& a) { return a.link == contact.link; }))
            continue;
        const auto link = static_cast<std::size_t>(contact.link);
        anchors.push_back({contact.link, data.rotation[link], data.position[link]});
    }
}

Qp::Status solve(const ControlProblem& problem, ControlState& state) {
    const ControlProgram& p = state.program;
    const auto n = static_cast<int>(p.g.size());
    const auto m = static_cast<int>(p.a.rows());
    const int limit = problem.settings.maxIterations;
    state.hot = state.solver && state.solver->variableCount() == n &&
                state.solver->constraintCount() == m && state.contacts == problem.contacts &&
                state.motionRows == p.motionRows;
    if (!state.hot) {
        state.solver.emplace(n, m);
        state.contacts = problem.contacts;
        state.motionRows = p.motionRows;
        state.restart.reset();
    }
    state.solver->setTolerance(problem.settings.tolerance);
    Qp::Status status;
    if (state.restart) {
        status =
            state.solver->warmstart(*state.restart, p.h.data(), p.g.data(), p.a.data(), p.lb.data(),
                                    p.ub.data(), p.lbA.data(), p.ubA.data(), limit);
        state.restart.reset();
    } else if (state.hot) {
        status = state.solver->hotstart(p.h.data(), p.g.data(), p.a.data(), p.lb.data(),
                                        p.ub.data(), p.lbA.data(), p.ubA.data(), limit);
    } else {
        status = state.solver->init(p.h.data(), p.g.data(), p.a.data(), p.lb.data(), p.ub.data(),
                                    p.lbA.data(), p.ubA.data(), limit);
    }
    state.iterations = state.solver->iterations();
    state.solution.resize(n);
    state.solver->primalSolution(state.solution.data());
    return status;
}

void takeResults(const Multibody::Model& model, const ControlProblem& problem,
                 ControlState& state) {
    const int nv = model.velocityCount();
    const auto contacts = static_cast<Eigen::Index>(problem.contacts.size());
    state.contactForces.setZero(3 * contacts);
    if (state.status == Qp::Status::kOptimal) {
        state.acceleration = state.solution.head(nv);
        for (Eigen::Index c = 0; c < contacts; ++c)
            state.contactForces.segment<3>(3 * c) =
                state.program.edges[static_cast<std::size_t>(c)] *
                state.solution.segment<4>(nv + 4 * c);
        return;
    }
    state.acceleration = -state.data.massMatrix.llt().solve(state.data.biasForces);
    state.solver.reset();
}

/// The same values, bit for bit (-0 and +0 differ).
template <typename Derived>
bool sameBits(const Eigen::MatrixBase<Derived>& a, const Eigen::MatrixBase<Derived>& b) {
    return std::memcmp(a.derived().data(), b.derived().data(),
                       sizeof(typename Derived::Scalar) * static_cast<std::size_t>(a.size())) == 0;
}

/// The list, shared with `before` when `same` finds each value equal.
template <typename T, typename Same>
std::shared_ptr<const std::vector<T>>
sharedList(const std::vector<T>& values, const std::shared_ptr<const std::vector<T>>& before,
           Same same) {
    const std::vector<T> none;
    const std::vector<T>& last = before ? *before : none;
    if (before && std::equal(values.begin(), values.end(), last.begin(), last.end(), same))
        return before;
    return std::make_shared<const std::vector<T>>(values);
}

template <typename T>
std::vector<T> listOf(const std::shared_ptr<const std::vector<T>>& list) {
    return list ? *list : std::vector<T>{};
}

}  // namespace

Qp::Status step(const Multibody::Model& model, const ControlProblem& problem, double dt,
                Eigen::VectorXd& q, Eigen::VectorXd& v, ControlState& state) {
    if (!(dt > 0.0) || !std::isfinite(dt))
        throw std::invalid_argument("Control: step of " + std::to_string(dt) +
                                    " s (need positive and finite)");
    Multibody::Checks::belongs(model, state.data);
    Multibody::Data& data = state.data;
    Multibody::forwardKinematics(model, q, data);
    Multibody::forwardVelocity(model, v, data);
    Multibody::massMatrix(model, data);
    Multibody::biasForces(model, data);
    for (const ContactPoint& contact : problem.contacts)
        Multibody::Checks::link(contact.link, model.linkCount());
    updateAnchors(data, problem.contacts, state.anchors);
    buildProgram(model, data, q, v, problem, state.anchors, state.program);
    state.status = solve(problem, state);
    takeResults(model, problem, state);
    v += dt * state.acceleration;
    Multibody::integrate(model, q, v, dt, q);
    return state.status;
}

void reset(ControlState& state) {
    state.solver.reset();
    state.restart.reset();
    state.anchors.clear();
    state.contacts.clear();
    state.motionRows.clear();
    state.status = Qp::Status::kNotSolved;
    state.iterations = 0;
    state.hot = false;
}

ControlMemory remember(const ControlState& state, const ControlMemory* before) {
    const ControlMemory none;
    const ControlMemory& last = before ? *before : none;
    ControlMemory memory;
    memory.anchors = sharedList(state.anchors, last.anchors, [](const auto& a, const auto& b) {
        return a.link == b.link && sameBits(a.rotation, b.rotation) && sameBits(a.origin, b.origin);
    });
    memory.contacts = sharedList(state.contacts, last.contacts, [](const auto& a, const auto& b) {
        return a.link == b.link && sameBits(a.point, b.point) && sameBits(a.normal, b.normal) &&
               std::bit_cast<std::uint64_t>(a.friction) == std::bit_cast<std::uint64_t>(b.friction);
    });
    memory.motionRows = sharedList(state.motionRows, last.motionRows, std::equal_to<>());
    if (state.solver) {
        memory.variables = state.solver->variableCount();
        memory.constraints = state.solver->constraintCount();
        memory.activeSet = sharedList(state.restart ? *state.restart : state.solver->activeSet(),
                                      last.activeSet, std::equal_to<>());
    }
    return memory;
}

void recall(const ControlMemory& memory, ControlState& state) {
    state.anchors = listOf(memory.anchors);
    state.contacts = listOf(memory.contacts);
    state.motionRows = listOf(memory.motionRows);
    if (memory.activeSet) {
        state.restart = *memory.activeSet;
        state.solver.emplace(memory.variables, memory.constraints);
    } else {
        state.restart.reset();
        state.solver.reset();
    }
}

}  // namespace Tumbra::Control
