#include <gtest/gtest.h>

#include <random>

#include "tests/wbc/multibody/test_models.h"
#include "wbc/multibody/centre_of_mass.h"
#include "wbc/multibody/integration.h"
#include "wbc/multibody/jacobian.h"
#include "wbc/multibody/kinematics.h"

using namespace Tumbra::Multibody;
using namespace MultibodyTest;

namespace {

// What the model reports at one configuration and velocity.
struct Sample {
    Eigen::Vector3d point, com, pointVelocity, comVelocity, pointBias, comBias;
    Eigen::Matrix3d rotation;
    Vector6d linkVelocity, linkBias;
    Eigen::MatrixXd pointJ, linkJ, comJ;
};

Sample evaluate(const TestModel& test, const Eigen::VectorXd& q, const Eigen::VectorXd& v) {
    const Model& model = test.model;
    Data data(model);
    forwardKinematics(model, q, data);
    forwardVelocity(model, v, data);
    Sample s;
    s.point = pointPosition(data, test.foot, test.footPoint);
    s.com = centreOfMass(data);
    s.rotation = data.rotation[static_cast<std::size_t>(test.foot)];
    s.pointVelocity = pointVelocity(data, test.foot, test.footPoint);
    s.comVelocity = centreOfMassVelocity(data);
    s.linkVelocity = linkVelocity(data, test.foot);
    s.pointBias = pointJacobianDotTimesVelocity(data, test.foot, test.footPoint);
    s.linkBias = linkJacobianDotTimesVelocity(data, test.foot);
    s.comBias = centreOfMassJacobianDotTimesVelocity(model, data);
    s.pointJ.resize(3, model.velocityCount());
    s.linkJ.resize(6, model.velocityCount());
    s.comJ.resize(3, model.velocityCount());
    pointJacobian(model, data, test.foot, test.footPoint, s.pointJ);
    linkJacobian(model, data, test.foot, s.linkJ);
    centreOfMassJacobian(model, data, s.comJ);
    return s;
}

// The rotation vector of a rotation matrix.
Eigen::Vector3d logarithm(const Eigen::Matrix3d& r) {
    const Eigen::AngleAxisd turn(r);
    return turn.angle() * turn.axis();
}

class MultibodyTrajectory : public ::testing::TestWithParam<ModelCase> {};

// Along q(t) = integrate(q, v, t), constant v, central differences of
// positions and Jacobians give the velocities J v and the accelerations
// dJ/dt v: this checks the Jacobians, their derivatives, the velocities and
// the integration against one another.
TEST_P(MultibodyTrajectory, VelocitiesAndAccelerationsAreDerivativesAlongTheMotion) {
    const TestModel test = GetParam().make();
    const Model& model = test.model;
    std::mt19937_64 random(7);
    const double h = 1e-5;
    for (int sample = 0; sample < 10; ++sample) {
        SCOPED_TRACE("sample " + std::to_string(sample));
        const Eigen::VectorXd q = randomConfiguration(model, random);
        const Eigen::VectorXd v = randomVelocity(model, random);
        Eigen::VectorXd ahead(model.positionCount()), behind(model.positionCount());
        integrate(model, q, v, h, ahead);
        integrate(model, q, v, -h, behind);
        const Sample now = evaluate(test, q, v);
        const Sample next = evaluate(test, ahead, v);
        const Sample last = evaluate(test, behind, v);

        const Eigen::Vector3d pointRate = (next.point - last.point) / (2 * h);
        EXPECT_LT(relativeError(now.pointJ * v, pointRate, 1e-3), 1e-6);
        EXPECT_LT(relativeError(now.pointVelocity, pointRate, 1e-3), 1e-6);
        EXPECT_LT(relativeError(now.linkJ.bottomRows<3>() * v, now.linkVelocity.tail<3>(), 1e-3),
                  1e-12);
        const Eigen::Vector3d angularRate =
            logarithm(next.rotation * last.rotation.transpose()) / (2 * h);
        EXPECT_LT(relativeError(now.linkJ.topRows<3>() * v, angularRate, 1e-3), 1e-6);
        EXPECT_LT(relativeError(now.linkVelocity.head<3>(), angularRate, 1e-3), 1e-6);
        const Eigen::Vector3d comRate = (next.com - last.com) / (2 * h);
        EXPECT_LT(relativeError(now.comJ * v, comRate, 1e-3), 1e-6);
        EXPECT_LT(relativeError(now.comVelocity, comRate, 1e-3), 1e-6);

        const Eigen::Vector3d pointAcceleration = (next.pointJ - last.pointJ) * v / (2 * h);
        EXPECT_LT(relativeError(now.pointBias, pointAcceleration, 1e-3), 1e-6)
            << now.pointBias.transpose() << " against " << pointAcceleration.transpose();
        const Eigen::Vector3d comAcceleration = (next.comJ - last.comJ) * v / (2 * h);
        EXPECT_LT(relativeError(now.comBias, comAcceleration, 1e-3), 1e-6)
            << now.comBias.transpose() << " against " << comAcceleration.transpose();
        const Vector6d linkAcceleration = (next.linkJ - last.linkJ) * v / (2 * h);
        EXPECT_LT(relativeError(now.linkBias, linkAcceleration, 1e-3), 1e-6)
            << now.linkBias.transpose() << " against " << linkAcceleration.transpose();
    }
}

// Moving at a constant velocity is a one-parameter group: t then s is t + s,
// and t then -t is the start, for steps far beyond the linear range.
TEST_P(MultibodyTrajectory, IntegrationComposesAndReverses) {
    const TestModel test = GetParam().make();
    const Model& model = test.model;
    std::mt19937_64 random(11);
    for (int sample = 0; sample < 10; ++sample) {
        SCOPED_TRACE("sample " + std::to_string(sample));
        const Eigen::VectorXd q = randomConfiguration(model, random);
        const Eigen::VectorXd v = randomVelocity(model, random);
        Eigen::VectorXd once(model.positionCount()), twice(model.positionCount()),
            back(model.positionCount());
        integrate(model, q, v, 1.4, once);
        integrate(model, q, v, 0.7, twice);
        integrate(model, twice, v, 0.7, twice);  // in place
        integrate(model, once, v, -1.4, back);
        const Sample reached = evaluate(test, once, v);
        const Sample halves = evaluate(test, twice, v);
        const Sample start = evaluate(test, q, v);
        const Sample returned = evaluate(test, back, v);
        EXPECT_LT((reached.point - halves.point).norm(), 1e-12);
        EXPECT_LT((reached.rotation - halves.rotation).norm(), 1e-12);
        EXPECT_LT((start.point - returned.point).norm(), 1e-12);
        EXPECT_LT((start.rotation - returned.rotation).norm(), 1e-12);
        for (int i = 0; i < model.linkCount(); ++i) {
            const Model::Link& link = model.link(i);
            const int offset = link.settings.joint == JointType::kFree ? 3 : 0;
            if (positionCount(link.settings.joint) >= 4) {
                EXPECT_NEAR(once.segment<4>(link.positionIndex + offset).norm(), 1.0, 1e-15)
                    << "link " << i;
            }
        }
    }
}

// difference undoes integrate: the velocity of a move shorter than half a
// turn comes back, and the difference of two configurations leads from one
// to the other.
TEST_P(MultibodyTrajectory, DifferenceInvertsIntegration) {
    const TestModel test = GetParam().make();
    const Model& model = test.model;
    std::mt19937_64 random(12);
    for (int sample = 0; sample < 10; ++sample) {
        SCOPED_TRACE("sample " + std::to_string(sample));
        const Eigen::VectorXd q = randomConfiguration(model, random);
        const Eigen::VectorXd v = 0.5 * randomVelocity(model, random);
        Eigen::VectorXd moved(model.positionCount()), d(model.velocityCount());
        integrate(model, q, v, 1.0, moved);
        difference(model, q, moved, d);
        EXPECT_LT((d - v).lpNorm<Eigen::Infinity>(), 1e-12) << (d - v).transpose();

        const Eigen::VectorXd other = randomConfiguration(model, random);
        difference(model, q, other, d);
        integrate(model, q, d, 1.0, moved);
        const Sample reached = evaluate(test, moved, v);
        const Sample target = evaluate(test, other, v);
        EXPECT_LT((reached.point - target.point).norm(), 1e-12);
        EXPECT_LT((reached.rotation - target.rotation).norm(), 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, MultibodyTrajectory,
                         ::testing::Values(ModelCase{"Character", &character},
                                           ModelCase{"Chain", &chain}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
