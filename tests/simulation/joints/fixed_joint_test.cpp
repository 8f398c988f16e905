#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "joint_test_world.h"
#include "simulation/bullet/joints/d6_joint.h"
#include "simulation/bullet/joints/fixed_joint.h"

using namespace Tumbra::Joints;
using namespace Tumbra::Joints::Testing;

namespace {

constexpr int kLinks = 10;
constexpr btScalar kHalfLength = 2.5;

// Our welds (with the world's iterations or 40 of their own), Bullet's
// btFixedConstraint, or ball joints (D6 joints with free angles).
enum class Weld { kOurs, kOursMoreIterations, kBullets, kBall };

struct ChainRun {
    btScalar largestGap = 0;     // cm between a weld's two frames
    btScalar largestTurn = 0;    // rad between two neighbouring links
    std::vector<btVector3> tip;  // the last link's centre after each substep
};

// Ten 5 cm links (1 kg each) hanging straight down from a weld to the world,
// each welded to the next, for `seconds`; `knock` (cm/s) sets the lowest
// link moving sideways at the start.
ChainRun hangingChain(Weld weld, btScalar seconds, btScalar knock) {
    JointTestWorld world;
    const btQuaternion down(btVector3(0, 0, 1), -SIMD_HALF_PI);  // X to -Y
    std::vector<btRigidBody*> links;
    std::vector<std::unique_ptr<btFixedConstraint>> bullets;
    for (int i = 0; i < kLinks; ++i) {
        links.push_back(
            &world.addBox(1, btVector3(kHalfLength, 0.5, 0.5),
                          btTransform(down, btVector3(0, -(2 * i + 1) * kHalfLength, 0))));
        btRigidBody& a = i == 0 ? btTypedConstraint::getFixedBody() : *links[i - 1];
        const btTransform frameA =
            i == 0 ? btTransform(down)
                   : btTransform(btQuaternion::getIdentity(), btVector3(kHalfLength, 0, 0));
        const btTransform frameB(btQuaternion::getIdentity(), btVector3(-kHalfLength, 0, 0));
        if (weld == Weld::kBullets) {
            bullets.push_back(std::make_unique<btFixedConstraint>(a, *links[i], frameA, frameB));
            world.world().addConstraint(bullets.back().get(), true);
            continue;
        }
        btRigidBody* parent = i == 0 ? nullptr : links[i - 1];
        if (weld == Weld::kBall) {
            TmD6JointSettings s;
            s.joint.frameA = frameA;
            s.joint.frameB = frameB;
            for (int axis = 3; axis < 6; ++axis) s.motions[axis] = TmJointMotion::kFree;
            world.addJoint<D6Joint>(parent, *links[i], s);
            continue;
        }
        TmFixedJointSettings s;
        s.joint.frameA = frameA;
        s.joint.frameB = frameB;
        s.joint.solverIterations = weld == Weld::kOursMoreIterations ? 40 : 0;
        world.addJoint<FixedJoint>(parent, *links[i], s);
    }
    links.back()->setLinearVelocity(btVector3(knock, 0, 0));
    ChainRun run;
    world.step(seconds, [&] {
        for (int i = 0; i < kLinks; ++i) {
            const btTransform& a =
                i == 0 ? btTransform::getIdentity() : links[i - 1]->getCenterOfMassTransform();
            const btVector3 end = i == 0 ? btVector3(0, 0, 0) : a * btVector3(kHalfLength, 0, 0);
            const btVector3 start =
                links[i]->getCenterOfMassTransform() * btVector3(-kHalfLength, 0, 0);
            run.largestGap = std::max(run.largestGap, (end - start).length());
            if (i == 0) continue;
            const btQuaternion turn =
                links[i - 1]->getOrientation().inverse() * links[i]->getOrientation();
            run.largestTurn = std::max(run.largestTurn, btScalar(turn.getAngleShortestPath()));
        }
        run.tip.push_back(links.back()->getCenterOfMassPosition());
    });
    for (auto& bullet : bullets) world.world().removeConstraint(bullet.get());
    return run;
}

}  // namespace

// Hanging at rest for 10 s the chain does not creep; its welds open no more
// than Bullet's own fixed constraints do (the solver's iterations leave the
// top weld, carrying 10 kg, slightly open), and much less with more
// iterations of their own.
TEST(FixedJoint, HoldsATenBodyChainWithoutDrift) {
    const ChainRun ours = hangingChain(Weld::kOurs, 10, 0);
    const ChainRun bullets = hangingChain(Weld::kBullets, 10, 0);
    const ChainRun tighter = hangingChain(Weld::kOursMoreIterations, 10, 0);
    EXPECT_LT((ours.tip.back() - ours.tip[95]).length(), 1e-3) << "creeps after the first second";
    EXPECT_LT(ours.largestGap, 1.05 * bullets.largestGap);
    EXPECT_LT(tighter.largestGap, ours.largestGap / 4);
    EXPECT_LT((tighter.tip.back() - tighter.tip[95]).length(), 1e-3);
}

// Knocked sideways, the chain bends and swings as one welded by Bullet's own
// fixed constraints does; a chain of ball joints folds at its joints.
TEST(FixedJoint, KnockedChainMovesAsBulletsWeldsDo) {
    const ChainRun ours = hangingChain(Weld::kOurs, 2, 50);
    const ChainRun bullets = hangingChain(Weld::kBullets, 2, 50);
    const ChainRun balls = hangingChain(Weld::kBall, 2, 50);
    btScalar apart = 0, swing = 0;
    for (size_t i = 0; i < ours.tip.size(); ++i) {
        apart = std::max(apart, (ours.tip[i] - bullets.tip[i]).length());
        swing = std::max(swing, std::abs(bullets.tip[i].x()));
    }
    EXPECT_LT(apart, 0.15 * swing);
    EXPECT_NEAR(ours.largestTurn, bullets.largestTurn, 0.2 * bullets.largestTurn);
    EXPECT_GT(balls.largestTurn, 5 * ours.largestTurn);
}
