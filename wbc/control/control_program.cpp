#include "wbc/control/control_program.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "wbc/multibody/argument_checks.h"
#include "wbc/multibody/centre_of_mass.h"
#include "wbc/multibody/integration.h"
#include "wbc/multibody/jacobian.h"
#include "wbc/multibody/kinematics.h"

namespace Tumbra::Control {
namespace {

using Multibody::Data;
using Multibody::JointType;
using Multibody::Model;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kEdges = 4;

[[noreturn]] void fail(const std::string& what) {
    throw std::invalid_argument("Control: " + what);
}

// Checks run every substep: a message is made only when one fails.
void require(bool condition, const char* what) {
    if (!condition) fail(what);
}

void checkGains(const Gains& gains, const char* task) {
    if (!(gains.stiffness.allFinite() && gains.damping.allFinite() &&
          (gains.weight.array() >= 0.0).all() && gains.weight.allFinite()))
        fail(std::string(task) + " has gains that are not finite or a negative weight");
}

void checkProblem(const Model& model, const ControlProblem& problem) {
    const int nv = model.velocityCount();
    for (const PoseTask& pose : problem.poses) {
        Multibody::Checks::link(pose.link, model.linkCount());
        checkGains(pose.linear, "a pose task");
        checkGains(pose.angular, "a pose task");
    }
    checkGains(problem.com.gains, "the centre-of-mass task");
    const PostureTask& posture = problem.posture;
    if (posture.configuration.size() > 0) {
        Multibody::Checks::size("the posture's configuration", posture.configuration.size(),
                                model.positionCount());
        if (posture.velocity.size() > 0)
            Multibody::Checks::size("the posture's velocity", posture.velocity.size(), nv);
        if (posture.weight.size() > 0) {
            Multibody::Checks::size("the posture's weights", posture.weight.size(), nv);
            require((posture.weight.array() >= 0.0).all(), "a negative posture weight");
        }
    }
    for (const ContactPoint& contact : problem.contacts) {
        Multibody::Checks::link(contact.link, model.linkCount());
        if (!(contact.friction >= 0.0 && std::isfinite(contact.friction)))
            fail("friction " + std::to_string(contact.friction) + " is not finite and >= 0");
        require(contact.normal.allFinite() && contact.normal.norm() > 0.0,
                "a contact normal that is zero or not finite");
    }
    const ControlSettings& settings = problem.settings;
    if (settings.torqueLimit.size() > 0)
        Multibody::Checks::size("the torque limits", settings.torqueLimit.size(), nv);
    require(settings.maxIterations >= 0, "a negative iteration limit");
    require(settings.accelerationRegularisation > 0.0 && settings.forceRegularisation > 0.0,
            "regularisation weights must be positive");
}

// Adds the task J a ≈ target with the per-row weights w to the acceleration
// block: H += Jᵀ W J, g -= Jᵀ W target.
template <typename Jacobian, typename Target, typename Weight>
void addTask(ControlProgram& program, const Jacobian& j, const Target& target, const Weight& w) {
    const Eigen::Index nv = j.cols();
    const Eigen::MatrixXd weighted = w.asDiagonal() * j;
    program.h.topLeftCorner(nv, nv).noalias() += j.transpose() * weighted;
    program.g.head(nv).noalias() -= weighted.transpose() * target;
}

Eigen::Vector3d pd(const Gains& gains, const Eigen::Vector3d& error,
                   const Eigen::Vector3d& rateError) {
    return gains.stiffness.cwiseProduct(error) + gains.damping.cwiseProduct(rateError);
}

void addPose(const Model& model, const Data& data, const PoseTask& pose, ControlProgram& program) {
    const auto link = static_cast<std::size_t>(pose.link);
    if (pose.linear.weight.any()) {
        Multibody::pointJacobian(model, data, pose.link, pose.point, program.jacobian);
        const Eigen::Vector3d wanted =
            pd(pose.linear,
               pose.targetPosition - Multibody::pointPosition(data, pose.link, pose.point),
               pose.targetVelocity - Multibody::pointVelocity(data, pose.link, pose.point));
        addTask(program, program.jacobian,
                wanted - Multibody::pointJacobianDotTimesVelocity(data, pose.link, pose.point),
                pose.linear.weight);
    }
    if (pose.angular.weight.any()) {
        Multibody::linkJacobian(model, data, pose.link, program.linkJacobian);
        const Eigen::Quaterniond rotation(data.rotation[link]);
        const Eigen::Vector3d error =
            Multibody::rotationVector(pose.targetRotation.normalized() * rotation.conjugate());
        const Eigen::Vector3d wanted =
            pd(pose.angular, error,
               pose.targetAngularVelocity - Multibody::linkVelocity(data, pose.link).head<3>());
        addTask(program, program.linkJacobian.topRows<3>(),
                wanted - Multibody::linkJacobianDotTimesVelocity(data, pose.link).head<3>(),
                pose.angular.weight);
    }
}

void addCom(const Model& model, const Data& data, const ComTask& com, ControlProgram& program) {
    if (!com.gains.weight.any()) return;
    Multibody::centreOfMassJacobian(model, data, program.jacobian);
    const Eigen::Vector3d wanted = pd(com.gains, com.targetPosition - Multibody::centreOfMass(data),
                                      com.targetVelocity - Multibody::centreOfMassVelocity(data));
    addTask(program, program.jacobian,
            wanted - Multibody::centreOfMassJacobianDotTimesVelocity(model, data),
            com.gains.weight);
}

void addPosture(const Model& model, const Eigen::VectorXd& q, const Eigen::VectorXd& v,
                const PostureTask& posture, ControlProgram& program) {
    if (posture.configuration.size() == 0) return;
    const int nv = model.velocityCount();
    program.difference.resize(nv);
    Multibody::difference(model, q, posture.configuration, program.difference);
    Eigen::VectorXd wanted = posture.stiffness * program.difference - posture.damping * v;
    if (posture.velocity.size() > 0) wanted += posture.damping * posture.velocity;
    if (posture.weight.size() > 0) {
        program.h.diagonal().head(nv) += posture.weight;
        program.g.head(nv) -= posture.weight.cwiseProduct(wanted);
    } else {
        program.h.diagonal().head(nv).array() += 1.0;
        program.g.head(nv) -= wanted;
    }
}

// The force of one unit of an edge coefficient: the model's weight (its
// mass without gravity), so that the coefficients are of order one in any
// units.
double forceUnit(const Model& model, const Data& data) {
    return data.total.mass * std::max(model.gravity().norm(), 1.0);
}

// The edges n + mu t of the four-sided pyramid inside the friction cone.
Eigen::Matrix<double, 3, 4> pyramidEdges(const ContactPoint& contact) {
    const Eigen::Vector3d n = contact.normal.normalized();
    const Eigen::Vector3d t1 = n.unitOrthogonal();
    const Eigen::Vector3d t2 = n.cross(t1);
    const double mu = contact.friction;
    Eigen::Matrix<double, 3, 4> edges;
    edges << n + mu * t1, n - mu * t1, n + mu * t2, n - mu * t2;
    return edges;
}

// The acceleration that holds a contact point: the rigid motion of its link
// that pulls the link back to its anchor, alpha = -Kp theta - Kd w and
// a_o = -Kp (o - o0) - Kd v_o, at the point r from the link origin:
// a_o + alpha × r + w × (w × r). Every point of one link asks for the same
// rigid motion, so their rows never contradict one another.
Eigen::Vector3d heldAcceleration(const Data& data, const ContactPoint& contact,
                                 const ContactAnchor& anchor, const ControlSettings& settings) {
    const auto link = static_cast<std::size_t>(contact.link);
    const Eigen::Matrix3d& rotation = data.rotation[link];
    const Multibody::Vector6d velocity = Multibody::linkVelocity(data, contact.link);
    const Eigen::Vector3d w = velocity.head<3>();
    const Eigen::Vector3d theta =
        Multibody::rotationVector(Eigen::Quaterniond(rotation * anchor.rotation.transpose()));
    const double kp = settings.contactStiffness;
    const double kd = settings.contactDamping;
    const Eigen::Vector3d alpha = -kp * theta - kd * w;
    const Eigen::Vector3d origin =
        -kp * (data.position[link] - anchor.origin) - kd * velocity.tail<3>();
    const Eigen::Vector3d r = rotation * contact.point;
    return origin + alpha.cross(r) + w.cross(w.cross(r));
}

// Whether no actuator drives velocity entry k: those of free joints.
bool unactuated(const Model& model, int k) {
    for (int i = 0; i < model.linkCount(); ++i) {
        const Model::Link& link = model.link(i);
        if (k >= link.velocityIndex && k < link.velocityIndex + link.velocities)
            return link.settings.joint == JointType::kFree;
    }
    return false;
}

// The velocity entries that get an equation-of-motion row: the unactuated
// and the limited ones.
void chooseMotionRows(const Model& model, const ControlSettings& settings, std::vector<int>& rows) {
    rows.clear();
    for (int k = 0; k < model.velocityCount(); ++k)
        if (unactuated(model, k) ||
            (settings.torqueLimit.size() > 0 && settings.torqueLimit[k] >= 0.0))
            rows.push_back(k);
}

void addDynamics(const Model& model, const Data& data, const ControlProblem& problem,
                 const std::vector<ContactAnchor>& anchors, ControlProgram& program) {
    const int nv = model.velocityCount();
    const auto contacts = static_cast<int>(problem.contacts.size());
    program.contactJacobian.resize(3 * contacts, nv);
    program.edges.resize(static_cast<std::size_t>(contacts));
    const auto motion = static_cast<int>(program.motionRows.size());
    const double unit = forceUnit(model, data);
    for (int c = 0; c < contacts; ++c) {
        const ContactPoint& contact = problem.contacts[static_cast<std::size_t>(c)];
        auto j = program.contactJacobian.middleRows<3>(3 * c);
        Multibody::pointJacobian(model, data, contact.link, contact.point, j);
        const Eigen::Matrix<double, 3, 4> edges = unit * pyramidEdges(contact);
        program.edges[static_cast<std::size_t>(c)] = edges;
        const int row = motion + 3 * c;
        program.a.block(row, 0, 3, nv) = j;
        program.lbA.segment<3>(row) = program.ubA.segment<3>(row) =
            heldAcceleration(data, contact, anchorOf(anchors, contact.link), problem.settings) -
            Multibody::pointJacobianDotTimesVelocity(data, contact.link, contact.point);
        // -Jcᵀ E of this contact in every equation-of-motion row.
        const Eigen::Matrix<double, Eigen::Dynamic, 4> generalised = j.transpose() * edges;
        for (int r = 0; r < motion; ++r)
            program.a.block<1, 4>(r, nv + kEdges * c) =
                -generalised.row(program.motionRows[static_cast<std::size_t>(r)]);
    }
    for (int r = 0; r < motion; ++r) {
        const int k = program.motionRows[static_cast<std::size_t>(r)];
        program.a.row(r).head(nv) = data.massMatrix.row(k);
        const double limit = unactuated(model, k) ? 0.0 : problem.settings.torqueLimit[k];
        program.lbA[r] = -limit - data.biasForces[k];
        program.ubA[r] = limit - data.biasForces[k];
    }
}

// Sizes the program for nv accelerations, `contacts` contacts and m rows.
// Of H only the acceleration block and the forces' diagonal change from one
// substep to the next, and every entry of A that is not zero is written by
// each build: the rest, and the bounds of x, are set once for each shape.
void shapeProgram(int nv, int contacts, int m, ControlProgram& program) {
    const int n = nv + kEdges * contacts;
    program.g.setZero(n);
    program.jacobian.resize(3, nv);
    program.linkJacobian.resize(6, nv);
    if (program.h.rows() == n && program.a.rows() == m && program.a.cols() == n &&
        program.contactJacobian.rows() == 3 * contacts) {
        program.h.topLeftCorner(nv, nv).setZero();
        return;
    }
    program.h.setZero(n, n);
    program.a.setZero(m, n);
    program.lbA.resize(m);
    program.ubA.resize(m);
    program.lb.setConstant(n, -kInfinity);
    program.ub.setConstant(n, kInfinity);
    program.lb.tail(kEdges * contacts).setZero();
}

}  // namespace

const ContactAnchor& anchorOf(const std::vector<ContactAnchor>& anchors, int link) {
    const auto found = std::find_if(anchors.begin(), anchors.end(),
                                    [link](const ContactAnchor& a) { return a.link == link; });
    if (found == anchors.end()) fail("no anchor for the contact link " + std::to_string(link));
    return *found;
}

void buildProgram(const Model& model, const Data& data, const Eigen::VectorXd& q,
                  const Eigen::VectorXd& v, const ControlProblem& problem,
                  const std::vector<ContactAnchor>& anchors, ControlProgram& program) {
    Multibody::Checks::belongs(model, data);
    checkProblem(model, problem);
    const int nv = model.velocityCount();
    const auto contacts = static_cast<int>(problem.contacts.size());
    chooseMotionRows(model, problem.settings, program.motionRows);
    const int m = static_cast<int>(program.motionRows.size()) + 3 * contacts;
    shapeProgram(nv, contacts, m, program);

    for (const PoseTask& pose : problem.poses) addPose(model, data, pose, program);
    addCom(model, data, problem.com, program);
    addPosture(model, q, v, problem.posture, program);
    // Relative to the largest curvature of the tasks, so that the Hessian
    // stays well conditioned whatever the units of length and mass.
    const double curvature = std::max(1.0, program.h.diagonal().head(nv).maxCoeff());
    program.h.diagonal().head(nv).array() +=
        curvature * problem.settings.accelerationRegularisation;
    program.h.diagonal()
        .tail(kEdges * contacts)
        .setConstant(curvature * problem.settings.forceRegularisation);
    addDynamics(model, data, problem, anchors, program);
}

}  // namespace Tumbra::Control
