#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "d6_test_rigs.h"

using namespace Tumbra::Joints;
using namespace Tumbra::Joints::Testing;

namespace {

constexpr btScalar kMass = 2;

constexpr btScalar kLinearK = 500;   // soft slide: 2 x 981 / 500 = 3.9 cm past the limit
constexpr btScalar kAngularK = 3e4;  // soft pendulum limits
const btScalar kLinearC = 2 * std::sqrt(kLinearK * kMass);
const btScalar kAngularC = 2 * std::sqrt(kAngularK * rodInertiaAboutAnchor(kMass));

// Both swings limited by the cone of 0.3 rad about Y and 0.6 about Z.
TmD6JointSettings& cone(TmD6JointSettings& s) {
    setMotion(s, TmD6Axis::kSwing1, TmJointMotion::kLimited);
    setMotion(s, TmD6Axis::kSwing2, TmJointMotion::kLimited);
    s.swingLimit.yAngle = 0.3;
    s.swingLimit.zAngle = 0.6;
    return s;
}

struct LimitCase {
    std::string name;
    bool pendulum;
    btQuaternion frameTurn;
    std::function<void(TmD6JointSettings&)> configure;
    btScalar expected;  // the settled slide (cm) or arm angle (rad)
    btScalar tolerance;
};

std::vector<LimitCase> limitCases() {
    using M = TmJointMotion;
    using A = TmD6Axis;
    return {
        {"slide limited hard", false, kLevel,
         [](TmD6JointSettings& s) {
             setMotion(lockAll(s), A::kX, M::kLimited);
             s.linearLimits[0] = {-1, 5, {}};
         },
         5, 0.02},
        {"slide limited soft", false, kLevel,
         [](TmD6JointSettings& s) {
             setMotion(lockAll(s), A::kX, M::kLimited);
             s.linearLimits[0] = {-1, 5, {kLinearK, kLinearC}};
         },
         5 + kMass * kGravity / kLinearK, 0.001},
        {"slide locked", false, kLevel, [](TmD6JointSettings& s) { lockAll(s); }, 0, 0.01},
        {"twist limited hard", true, kTwistLevel,
         [](TmD6JointSettings& s) {
             setMotion(lockAll(s), A::kTwist, M::kLimited);
             s.twistLimit = {-0.5, 0.5, {}};
         },
         -0.5, 0.005},
        {"twist limited soft", true, kTwistLevel,
         [](TmD6JointSettings& s) {
             setMotion(lockAll(s), A::kTwist, M::kLimited);
             s.twistLimit = {-0.5, 0.5, {kAngularK, kAngularC}};
         },
         gravityBalanceAngle(-0.5, kAngularK, kMass), 0.001},
        {"twist locked", true, kTwistLevel, [](TmD6JointSettings& s) { lockAll(s); }, 0, 0.005},
        {"swing2 pyramid hard", true, kLevel,
         [](TmD6JointSettings& s) {
             setMotion(lockAll(s), A::kSwing2, M::kLimited);
             s.swingLimit.shape = TmSwingLimitShape::kPyramid;
             s.swingLimit.zMin = -0.4;
             s.swingLimit.zMax = 0.2;
         },
         -0.4, 0.005},
        {"swing1 pyramid hard", true, kZDown,
         [](TmD6JointSettings& s) {
             setMotion(lockAll(s), A::kSwing1, M::kLimited);
             s.swingLimit.shape = TmSwingLimitShape::kPyramid;
             s.swingLimit.yMin = -0.7;
             s.swingLimit.yMax = 0.3;
         },
         -0.7, 0.005},
        {"swing2 pyramid soft", true, kLevel,
         [](TmD6JointSettings& s) {
             setMotion(lockAll(s), A::kSwing2, M::kLimited);
             s.swingLimit = {TmSwingLimitShape::kPyramid, 1, 1, -1, 1, -0.4, 0.2,
                             {kAngularK, kAngularC}};
         },
         gravityBalanceAngle(-0.4, kAngularK, kMass), 0.001},
        {"cone hard on its Z semi-axis", true, kLevel,
         [](TmD6JointSettings& s) { cone(lockAll(s)); }, -0.6, 0.005},
        {"cone hard on its Y semi-axis", true, kZDown,
         [](TmD6JointSettings& s) { cone(lockAll(s)); }, -0.3, 0.005},
        {"cone soft", true, kLevel,
         [](TmD6JointSettings& s) {
             cone(lockAll(s));
             s.swingLimit.spring = {kAngularK, kAngularC};
         },
         gravityBalanceAngle(-0.6, kAngularK, kMass), 0.001},
        {"single limited swing of a cone", true, kLevel,
         [](TmD6JointSettings& s) {
             setMotion(lockAll(s), A::kSwing2, M::kLimited);
             s.swingLimit.zAngle = 0.45;
         },
         -0.45, 0.005},
        {"swing locked", true, kLevel,
         [](TmD6JointSettings& s) {
             setMotion(lockAll(s), A::kTwist, M::kFree);
             setMotion(s, A::kSwing1, M::kFree);
         },
         0, 0.005},
    };
}

}  // namespace

// A body under gravity against each motion and limit kind settles where the
// limit (hard) or its spring (soft) holds it, with either solver.
TEST(D6JointLimits, BodiesSettleAtTheirLimits) {
    for (const Solver solver : {Solver::kJoints, Solver::kStock})
        for (const LimitCase& c : limitCases()) {
            D6Rig rig(solver);
            if (c.pendulum)
                buildPendulum(rig, kMass, c.frameTurn, c.configure);
            else
                buildSlide(rig, kMass, c.configure);
            btScalar farthest = 0;
            rig.world.step(3, [&] {
                const btScalar value = c.pendulum ? armAngle(*rig.body) : slide(*rig.body);
                if (std::abs(value) > std::abs(farthest)) farthest = value;
            });
            const btScalar settled = c.pendulum ? armAngle(*rig.body) : slide(*rig.body);
            EXPECT_NEAR(settled, c.expected, c.tolerance) << c.name << ", " << name(solver);
            EXPECT_LT(rig.body->getLinearVelocity().length(), 0.05)
                << c.name << ", " << name(solver);
            // A hard limit is never passed by more than the tolerance.
            if (c.name.find("hard") != std::string::npos) {
                EXPECT_LT(std::abs(farthest), std::abs(c.expected) + 2 * c.tolerance)
                    << c.name << ", " << name(solver) << ": went to " << farthest;
            }
        }
}

// Free axes leave the body to gravity: the slide falls as a free body, the
// pendulum swings through the bottom at the speed energy gives it, less what
// Bullet's integration loses, as Bullet's own hinge does.
TEST(D6JointLimits, FreeAxesLetTheBodyMoveUnderGravity) {
    {
        D6Rig rig;
        buildSlide(rig, kMass, [](TmD6JointSettings& s) {
            setMotion(lockAll(s), TmD6Axis::kX, TmJointMotion::kFree);
        });
        const btScalar t = 0.25;
        rig.world.step(t);
        // Semi-implicit Euler falls ahead of g t^2 / 2 by g h t / 2.
        EXPECT_NEAR(slide(*rig.body), kGravity * t * t / 2 + kGravity * kSubstep * t / 2, 1e-6);
        EXPECT_NEAR(rig.body->getCenterOfMassPosition().x(), 0, 1e-9);
    }
    const auto fastestSwing = [](JointTestWorld& world, const btRigidBody& body) {
        btScalar fastest = 0;
        world.step(0.6, [&] { fastest = std::max(fastest, body.getAngularVelocity().length()); });
        return fastest;
    };
    D6Rig rig;
    buildPendulum(rig, kMass, kTwistLevel, [](TmD6JointSettings& s) {
        setMotion(lockAll(s), TmD6Axis::kTwist, TmJointMotion::kFree);
    });
    const btScalar ours = fastestSwing(rig.world, *rig.body);
    JointTestWorld stockWorld;
    btRigidBody& stockBody = stockWorld.addBox(kMass, btVector3(kArm, kThickness, kThickness),
                                               pose(btVector3(kArm, 0, 0)));
    btGeneric6DofSpring2Constraint hinge(stockBody,
                                         btTransform(kTwistLevel, btVector3(-kArm, 0, 0)));
    hinge.setAngularLowerLimit(btVector3(1, 0, 0));  // X free, Y and Z locked
    hinge.setAngularUpperLimit(btVector3(-1, 0, 0));
    stockWorld.world().addConstraint(&hinge, true);
    const btScalar stock = fastestSwing(stockWorld, stockBody);
    stockWorld.world().removeConstraint(&hinge);
    const btScalar energy = std::sqrt(2 * kMass * kGravity * kArm / rodInertiaAboutAnchor(kMass));
    EXPECT_NEAR(ours, stock, 1e-6 * stock);
    EXPECT_NEAR(ours, energy, 0.03 * energy);
}
