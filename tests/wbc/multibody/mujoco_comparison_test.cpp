#include <gtest/gtest.h>

#include <random>

#include "tests/wbc/multibody/mujoco_reference.h"
#include "tests/wbc/multibody/test_models.h"
#include "wbc/multibody/bias_forces.h"
#include "wbc/multibody/centre_of_mass.h"
#include "wbc/multibody/jacobian.h"
#include "wbc/multibody/kinematics.h"
#include "wbc/multibody/mass_matrix.h"

using namespace Tumbra::Multibody;
using namespace MultibodyTest;

namespace {

class MultibodyAgainstMujoco : public ::testing::TestWithParam<ModelCase> {};

// 20 random states: mass matrix, bias forces, centre of mass and the
// Jacobian of a point of the foot, mapped through qvel = T v:
// M = Tᵀ M' T, c = Tᵀ (c' + M' dT/dt v), J = J' T. (MuJoCo turns each full
// inertia into principal axes by an iteration, which leaves about 1e-12.)
TEST_P(MultibodyAgainstMujoco, AgreesOnRandomStates) {
    const TestModel test = GetParam().make();
    const Model& model = test.model;
    const MujocoModel reference(model);
    const mjModel* m = reference.model();
    mjData* d = reference.data();
    ASSERT_EQ(m->nv, model.velocityCount());
    ASSERT_EQ(m->nq, model.positionCount());
    Data data(model);
    std::mt19937_64 random(42);
    Eigen::MatrixXd pointJ(3, model.velocityCount()), linkJ(6, model.velocityCount());
    Eigen::MatrixXd jacp(3, m->nv), jacr(3, m->nv);
    Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> fullM(m->nv, m->nv);
    for (int sample = 0; sample < 20; ++sample) {
        SCOPED_TRACE("sample " + std::to_string(sample));
        const Eigen::VectorXd q = randomConfiguration(model, random);
        const Eigen::VectorXd v = randomVelocity(model, random);
        forwardKinematics(model, q, data);
        forwardVelocity(model, v, data);
        massMatrix(model, data);
        biasForces(model, data);
        pointJacobian(model, data, test.foot, test.footPoint, pointJ);
        linkJacobian(model, data, test.foot, linkJ);

        reference.setState(q, v, data);
        mj_fwdPosition(m, d);
        mj_fwdVelocity(m, d);
        mj_fullM(m, fullM.data(), d->qM);
        const Eigen::Vector3d point = pointPosition(data, test.foot, test.footPoint);
        mj_jac(m, d, jacp.data(), jacr.data(), point.data(), reference.body(test.foot));
        // mj_jac writes row by row.
        jacp = Eigen::Map<Eigen::Matrix<double, 3, Eigen::Dynamic, Eigen::RowMajor>>(jacp.data(), 3,
                                                                                     m->nv)
                   .eval();
        jacr = Eigen::Map<Eigen::Matrix<double, 3, Eigen::Dynamic, Eigen::RowMajor>>(jacr.data(), 3,
                                                                                     m->nv)
                   .eval();

        const Eigen::MatrixXd t = reference.velocityMap(data);
        const Eigen::MatrixXd mj = fullM;
        const Eigen::VectorXd bias = Eigen::Map<const Eigen::VectorXd>(d->qfrc_bias, m->nv);
        const Eigen::MatrixXd expectedM = t.transpose() * mj * t;
        const Eigen::VectorXd expectedBias =
            t.transpose() * (bias + mj * reference.velocityMapRate(v, data));
        EXPECT_LT(relativeError(data.massMatrix, expectedM), 1e-9)
            << "ours\n"
            << data.massMatrix << "\nMuJoCo\n"
            << expectedM;
        EXPECT_LT(relativeError(data.biasForces, expectedBias), 1e-9)
            << "ours " << data.biasForces.transpose() << "\nMuJoCo " << expectedBias.transpose();
        const Eigen::Vector3d com = centreOfMass(data);
        const Eigen::Vector3d expectedCom = Eigen::Map<const Eigen::Vector3d>(d->subtree_com);
        EXPECT_LT(relativeError(com, expectedCom), 1e-9)
            << "ours " << com.transpose() << ", MuJoCo " << expectedCom.transpose();
        EXPECT_LT(relativeError(pointJ, jacp * t), 1e-9) << "ours\n"
                                                         << pointJ << "\nMuJoCo\n"
                                                         << jacp * t;
        EXPECT_LT(relativeError(linkJ.topRows<3>(), jacr * t), 1e-9)
            << "ours\n"
            << linkJ.topRows<3>() << "\nMuJoCo\n"
            << jacr * t;
    }
}

INSTANTIATE_TEST_SUITE_P(Models, MultibodyAgainstMujoco,
                         ::testing::Values(ModelCase{"Character", &character},
                                           ModelCase{"Chain", &chain}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
