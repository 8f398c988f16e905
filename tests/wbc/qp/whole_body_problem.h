#pragma once

#include <random>

#include <Eigen/Core>

#include "tests/wbc/multibody/test_models.h"
#include "tests/wbc/qp/qp_test_problems.h"
#include "wbc/multibody/bias_forces.h"
#include "wbc/multibody/centre_of_mass.h"
#include "wbc/multibody/jacobian.h"
#include "wbc/multibody/kinematics.h"
#include "wbc/multibody/mass_matrix.h"

// The quadratic program of one control step of the 15-link test character
// standing on both feet, four contact points a foot: over the joint
// accelerations and the contact forces x = (qdd; f), 40 + 24 variables,
//
//   minimise  sum of w |J qdd + dJ/dt v - a*|² over the centre of mass, the
//             hands and the pelvis' turn, posture, and a small ridge
//   subject to  the floating base's equations of motion (6 equalities),
//               feet that do not accelerate (12 equalities),
//               joint torques M qdd + c - Jcᵀ f within ±200 N m (34 rows),
//               forces inside friction pyramids, mu 0.8 (32 rows),
//               normal forces >= 0.
namespace QpTest {

struct WholeBodyProblem {
    Qp qp;
    int accelerations = 0;  ///< leading entries of x; contact forces follow
    Eigen::VectorXd q, v;
    Eigen::MatrixXd mass, contactJacobian;  ///< M and the stacked point Jacobians
    Eigen::VectorXd bias;
};

namespace WholeBodyDetail {

inline void addTask(RowMatrix& h, Eigen::VectorXd& g, const Eigen::MatrixXd& j,
                    const Eigen::VectorXd& target, double weight) {
    const Eigen::Index nv = j.cols();
    h.topLeftCorner(nv, nv) += weight * j.transpose() * j;
    g.head(nv) -= weight * j.transpose() * target;
}

}  // namespace WholeBodyDetail

inline WholeBodyProblem wholeBodyProblem(unsigned seed) {
    using namespace Tumbra::Multibody;
    using WholeBodyDetail::addTask;
    const MultibodyTest::TestModel test = MultibodyTest::character();
    const Model& model = test.model;
    const int nv = model.velocityCount();
    std::mt19937_64 random(seed);
    std::normal_distribution<double> normal(0.0, 0.05);
    WholeBodyProblem out;
    out.accelerations = nv;
    out.q = model.neutralConfiguration();
    for (Eigen::Index k = 0; k < out.q.size(); ++k) out.q[k] += normal(random);
    out.v = Eigen::VectorXd::NullaryExpr(nv, [&] { return normal(random); });
    Data data(model);
    forwardKinematics(model, out.q, data);
    forwardVelocity(model, out.v, data);
    massMatrix(model, data);
    biasForces(model, data);
    out.mass = data.massMatrix;
    out.bias = data.biasForces;

    // character(): links 5 and 8 are the hands, 11 and 14 the feet.
    const int hands[] = {5, 8};
    const int feet[] = {11, 14};
    const int contacts = 8;
    const int n = nv + 3 * contacts;
    const int rows = 6 + 12 + (nv - 6) + 4 * contacts;
    Qp& qp = out.qp;
    qp.kind = "whole body";
    qp.h = RowMatrix::Zero(n, n);
    qp.g = Eigen::VectorXd::Zero(n);
    qp.a = RowMatrix::Zero(rows, n);
    qp.lbA = Eigen::VectorXd::Zero(rows);
    qp.ubA = Eigen::VectorXd::Zero(rows);
    qp.lb = Eigen::VectorXd::Constant(n, -1e3);
    qp.ub = Eigen::VectorXd::Constant(n, 1e3);

    // Contact points at the corners of each sole; their stacked Jacobians.
    out.contactJacobian.resize(3 * contacts, nv);
    Eigen::MatrixXd j(3, nv), link(6, nv);
    for (int f = 0; f < 2; ++f) {
        for (int c = 0; c < 4; ++c) {
            const Eigen::Vector3d corner((c & 1) ? 0.05 : -0.05, (c & 2) ? 0.12 : -0.12, -0.06);
            pointJacobian(model, data, feet[f], corner, j);
            out.contactJacobian.middleRows(3 * (4 * f + c), 3) = j;
        }
    }
    // Equations of motion of the floating base: M_b qdd - Jc_bᵀ f = -c_b.
    qp.a.block(0, 0, 6, nv) = out.mass.topRows(6);
    qp.a.block(0, nv, 6, 3 * contacts) = -out.contactJacobian.leftCols(6).transpose();
    qp.lbA.head(6) = qp.ubA.head(6) = -out.bias.head(6);
    int row = 6;
    // Feet that do not accelerate: J qdd = -dJ/dt v.
    for (const int foot : feet) {
        linkJacobian(model, data, foot, link);
        qp.a.block(row, 0, 6, nv) = link;
        qp.lbA.segment(row, 6) = qp.ubA.segment(row, 6) = -linkJacobianDotTimesVelocity(data, foot);
        row += 6;
    }
    // Torques of the actuated joints within their limits.
    const double torque = 200.0;
    qp.a.block(row, 0, nv - 6, nv) = out.mass.bottomRows(nv - 6);
    qp.a.block(row, nv, nv - 6, 3 * contacts) = -out.contactJacobian.rightCols(nv - 6).transpose();
    qp.lbA.segment(row, nv - 6) = -torque - out.bias.tail(nv - 6).array();
    qp.ubA.segment(row, nv - 6) = torque - out.bias.tail(nv - 6).array();
    row += nv - 6;
    // Friction pyramids about the world's z: |f_x|, |f_y| <= mu f_z.
    const double mu = 0.8;
    for (int c = 0; c < contacts; ++c) {
        const int f = nv + 3 * c;
        for (const int axis : {0, 1}) {
            for (const double sign : {1.0, -1.0}) {
                qp.a(row, f + axis) = sign;
                qp.a(row, f + 2) = -mu;
                qp.lbA[row] = -QpTest::kInfinity;
                qp.ubA[row] = 0.0;
                ++row;
            }
        }
        qp.lb[f + 2] = 0.0;
    }

    // Tasks: hold the centre of mass and the pelvis' turn, reach with the
    // hands, keep the posture.
    Eigen::MatrixXd com(3, nv);
    centreOfMassJacobian(model, data, com);
    Eigen::Vector3d comBias = Eigen::Vector3d::Zero();
    for (int i = 0; i < model.linkCount(); ++i) {
        const LinkSettings& s = model.link(i).settings;
        comBias += s.mass * pointJacobianDotTimesVelocity(data, i, s.centreOfMass);
    }
    comBias /= data.total.mass;
    const Eigen::Vector3d comTarget = -10.0 * centreOfMassVelocity(data);
    addTask(qp.h, qp.g, com, comTarget - comBias, 100.0);
    linkJacobian(model, data, 0, link);
    addTask(qp.h, qp.g, link.topRows<3>(), -20.0 * linkVelocity(data, 0).head<3>(), 10.0);
    for (const int hand : hands) {
        pointJacobian(model, data, hand, Eigen::Vector3d::Zero(), j);
        const Eigen::Vector3d reach(0.0, 0.0, hand == hands[0] ? 0.5 : -0.5);
        addTask(qp.h, qp.g, j,
                reach - pointJacobianDotTimesVelocity(data, hand, Eigen::Vector3d::Zero()), 1.0);
    }
    const Eigen::MatrixXd posture = Eigen::MatrixXd::Identity(nv, nv).bottomRows(nv - 6);
    addTask(qp.h, qp.g, posture, -10.0 * out.v.tail(nv - 6), 0.1);
    qp.h.diagonal().head(nv).array() += 1e-6;
    qp.h.diagonal().tail(3 * contacts).array() += 1e-5;
    return out;
}

}  // namespace QpTest
