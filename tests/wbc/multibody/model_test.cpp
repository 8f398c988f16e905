#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/wbc/multibody/test_models.h"
#include "wbc/multibody/centre_of_mass.h"
#include "wbc/multibody/integration.h"
#include "wbc/multibody/jacobian.h"
#include "wbc/multibody/kinematics.h"

using namespace Tumbra::Multibody;
using namespace MultibodyTest;

namespace {

struct BadLink {
    const char* name;
    void (*spoil)(LinkSettings&);
    const char* message;
};

// Each settings fault is refused with the link's index and what is wrong.
TEST(MultibodyModel, RefusesLinksThatDescribeNoBody) {
    static const BadLink cases[] = {
        {"parent after it", [](LinkSettings& s) { s.parent = 1; }, "parent 1"},
        {"parent below -1", [](LinkSettings& s) { s.parent = -2; }, "parent -2"},
        {"zero axis",
         [](LinkSettings& s) {
             s.joint = JointType::kRevolute;
             s.axis.setZero();
         },
         "axis"},
        {"NaN axis",
         [](LinkSettings& s) {
             s.joint = JointType::kPrismatic;
             s.axis.x() = std::nan("");
         },
         "axis"},
        {"zero rotation", [](LinkSettings& s) { s.placementRotation.coeffs().setZero(); },
         "rotation"},
        {"negative mass", [](LinkSettings& s) { s.mass = -1.0; }, "mass -1"},
        {"infinite mass", [](LinkSettings& s) { s.mass = std::numeric_limits<double>::infinity(); },
         "mass inf"},
        {"asymmetric inertia", [](LinkSettings& s) { s.inertia(0, 1) = 0.5; }, "symmetric"},
        {"indefinite inertia", [](LinkSettings& s) { s.inertia(2, 2) = -0.5; },
         "negative eigenvalue"},
        {"NaN centre", [](LinkSettings& s) { s.centreOfMass.y() = std::nan(""); }, "not finite"},
    };
    for (const BadLink& c : cases) {
        LinkSettings settings;
        settings.mass = 1.0;
        settings.inertia = Eigen::Matrix3d::Identity();
        c.spoil(settings);
        Model model;
        try {
            model.addLink(settings);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("link 0"), std::string::npos)
                << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
        EXPECT_EQ(model.linkCount(), 0) << c.name;
    }
}

// The vectors' layout: each joint's slice in link order, quaternions
// (x, y, z, w) with w = 1 at rest; at rest each link sits at its placement.
TEST(MultibodyModel, LaysOutTheVectorsLinkByLink) {
    const TestModel test = character();
    const Model& model = test.model;
    EXPECT_EQ(model.linkCount(), 15);
    EXPECT_EQ(model.positionCount(), 7 + 10 * 4 + 4);
    EXPECT_EQ(model.velocityCount(), 6 + 10 * 3 + 4);
    const Eigen::VectorXd q = model.neutralConfiguration();
    Data data(model);
    forwardKinematics(model, q, data);
    int position = 0, velocity = 0;
    for (int i = 0; i < model.linkCount(); ++i) {
        const Model::Link& link = model.link(i);
        EXPECT_EQ(link.positionIndex, position) << "link " << i;
        EXPECT_EQ(link.velocityIndex, velocity) << "link " << i;
        const int quaternion = link.settings.joint == JointType::kFree ? 3 : 0;
        if (positionCount(link.settings.joint) >= 4) {
            EXPECT_EQ(q.segment<4>(position + quaternion), Eigen::Vector4d(0, 0, 0, 1))
                << "link " << i;
        }
        position += positionCount(link.settings.joint);
        velocity += velocityCount(link.settings.joint);
        const int parent = link.settings.parent;
        const Eigen::Vector3d expected =
            parent < 0 ? link.settings.placementTranslation
                       : pointPosition(data, parent, link.settings.placementTranslation);
        EXPECT_LT((data.position[static_cast<std::size_t>(i)] - expected).norm(), 1e-15)
            << "link " << i;
    }
}

// Misuse of the evaluation throws, naming the sizes or the index.
TEST(MultibodyModel, RefusesMisuseOfTheEvaluation) {
    const TestModel test = chain();
    const Model& model = test.model;
    Data data(model);
    const Eigen::VectorXd q = model.neutralConfiguration();
    EXPECT_THROW(forwardKinematics(model, Eigen::VectorXd::Zero(5), data), std::invalid_argument);
    forwardKinematics(model, q, data);
    EXPECT_THROW(forwardVelocity(model, Eigen::VectorXd::Zero(3), data), std::invalid_argument);
    Eigen::MatrixXd jacobian(6, model.velocityCount());
    EXPECT_THROW(linkJacobian(model, data, 3, jacobian), std::out_of_range);
    EXPECT_THROW(linkJacobian(model, data, -1, jacobian), std::out_of_range);
    EXPECT_THROW(pointJacobian(model, data, 0, Eigen::Vector3d::Zero(), jacobian),
                 std::invalid_argument);
    EXPECT_THROW(pointPosition(data, 7, Eigen::Vector3d::Zero()), std::out_of_range);
    Eigen::VectorXd out(model.positionCount());
    EXPECT_THROW(integrate(model, q, Eigen::VectorXd::Zero(1), 0.1, out), std::invalid_argument);

    const TestModel other = character();
    EXPECT_THROW(forwardKinematics(other.model, other.model.neutralConfiguration(), data),
                 std::invalid_argument);
    Eigen::VectorXd zeroQuaternion = other.model.neutralConfiguration();
    zeroQuaternion.segment<4>(3).setZero();
    Data otherData(other.model);
    EXPECT_THROW(forwardKinematics(other.model, zeroQuaternion, otherData), std::invalid_argument);

    Model massless;
    LinkSettings link;
    link.joint = JointType::kRevolute;
    massless.addLink(link);
    Data masslessData(massless);
    forwardKinematics(massless, massless.neutralConfiguration(), masslessData);
    EXPECT_THROW(centreOfMass(masslessData), std::domain_error);
}

}  // namespace
