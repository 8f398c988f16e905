#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "core/components/marker_ui_component.h"
#include "simulation/rigid/rigid_fixture.h"

namespace {

namespace Physics = Tumbra::Physics;

struct RigidPhysics : RigidFixture {
    /// A 20-unit box on a floor, still below its sleep threshold of 10
    /// units/s; the scene is reset by the test.
    entity restingBox() {
        ground("floor", 200.0);
        const entity resting = boxMarker("resting", at(Vector3d(0, 10, 0)), Vector3d(20));
        TmRegistry.get<TmRigidComponent>(resting).sleepThreshold = 50.0f;
        return resting;
    }
};

constexpr double kGravity = 981.0;  ///< units/s²
constexpr double kStep = 1.0 / 240.0;

TEST_F(RigidPhysics, ABoxDroppedOnATriangleGroundComesToRestOnIt) {
    ground("floor", 200.0);
    const entity box = boxMarker("box", at(Vector3d(0, 40, 0)), Vector3d(20));
    reset();
    step(480);  // 2 s
    const double settled = body(box).pose().getOrigin().y();
    EXPECT_NEAR(settled, 10.0, 0.5) << "on the ground, sunk no deeper than a margin";
    double lowest = settled, highest = settled;
    for (int i = 0; i < 120; ++i) {
        step(1);
        lowest = std::min(lowest, body(box).pose().getOrigin().y());
        highest = std::max(highest, body(box).pose().getOrigin().y());
    }
    EXPECT_LT(highest - lowest, 0.01) << "no jitter at rest";
}

TEST_F(RigidPhysics, AKinematicBodyMovedByTargetsPushesADynamicOne) {
    const entity pusher = boxMarker("pusher", at(Vector3d(0)), Vector3d(10));
    const entity pushed = boxMarker("pushed", at(Vector3d(15, 0, 0)), Vector3d(10));
    TmRegistry.get<TmRigidComponent>(pusher).kinematic = true;
    reset();
    Physics::Body& k = body(pusher);
    const double speed = 100.0;  ///< units/s
    for (int i = 1; i <= 120; ++i) {
        k.setKinematicTarget(
            btTransform(btQuaternion::getIdentity(), btVector3(speed * kStep * i, 0, 0)));
        step(1, kStep, 0.0);
    }
    EXPECT_NEAR(k.pose().getOrigin().x(), 50.0, 1e-9) << "the targets are reached";
    EXPECT_GT(body(pushed).pose().getOrigin().x(), 15.0 + 30.0) << "pushed ahead of it";
    EXPECT_GE(body(pushed).pose().getOrigin().x() - k.pose().getOrigin().x(), 9.0)
        << "never inside it";
}

TEST_F(RigidPhysics, DampingDividesTheVelocitiesByOnePlusDtTimesTheCoefficient) {
    const entity marker = boxMarker("box", at(Vector3d(0)), Vector3d(1));
    reset();
    Physics::Body& b = body(marker);
    b.setDamping(2.0, 3.0);
    b.rigid().setLinearVelocity(btVector3(100, 0, 0));
    b.rigid().setAngularVelocity(btVector3(0, 0, 4));
    const double h = 1.0 / 60.0;
    step(10, h, 0.0);
    EXPECT_NEAR(b.rigid().getLinearVelocity().x(), 100.0 / std::pow(1.0 + 2.0 * h, 10), 1e-9);
    EXPECT_NEAR(b.rigid().getAngularVelocity().z(), 4.0 / std::pow(1.0 + 3.0 * h, 10), 1e-9);

    b.setDamping(-1.0, -1.0);  // the marker's air density -1 times a coefficient
    EXPECT_EQ(b.linearDamping(), 0.0);
    const btVector3 before = b.rigid().getLinearVelocity();
    step(10, h, 0.0);
    EXPECT_NEAR((b.rigid().getLinearVelocity() - before).length(), 0.0, 1e-9)
        << "a negative coefficient counts as 0";
}

TEST_F(RigidPhysics, AnOffsetShapeGivesABodyThatTurnsAboutItsCentreOfMass) {
    const entity marker = boxMarker("offset", at(Vector3d(0, 0, 0)), Vector3d(2));
    TmRegistry.get<TmGeometryDescriptionComponent>(marker).offset = Vector3d(0, 5, 0);
    reset();
    Physics::Body& b = body(marker);
    EXPECT_NEAR((b.centerOfMass().getOrigin() - btVector3(0, 5, 0)).length(), 0.0, 1e-9);
    b.rigid().setAngularVelocity(btVector3(0, 0, M_PI));  // half a turn per second
    step(240, kStep, 0.0);
    EXPECT_NEAR((b.rigid().getCenterOfMassPosition() - btVector3(0, 5, 0)).length(), 0.0, 1e-9);
    EXPECT_NEAR((b.pose().getOrigin() - btVector3(0, 10, 0)).length(), 0.0, 1e-6)
        << "its own origin went half way round the centre";
}

/// A box sliding down a slope of tan 0.5 for 0.5 s: d = g (sin - mu cos) t² / 2.
TEST_F(RigidPhysics, FrictionCombineModesAreMeasuredOnASlope) {
    struct Case {
        const char* name;
        TmCombineMode mode;
        double mu;  ///< of box 0.2 and ground 0.4
    };
    const std::vector<Case> cases = {{"average", TmCombineMode::kAverage, 0.3},
                                     {"min", TmCombineMode::kMin, 0.2},
                                     {"multiply", TmCombineMode::kMultiply, 0.08},
                                     {"max", TmCombineMode::kMax, 0.4}};
    const double angle = std::atan(0.5);
    const Tumbra::Math::Quaterniond tilt = glm::angleAxis(angle, Vector3d(0, 0, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        solver = make(TmArchetype::kSolver, "rSolver");
        const entity slope = ground("slope", 2000.0, tilt);
        TmRegistry.get<TmRigidComponent>(slope).friction = 0.4f;
        Matrix4d rest = Matrix4d(glm::mat3_cast(tilt));
        rest[3] = Tumbra::Math::Vector4d(tilt * Vector3d(0, 5.0, 0), 1.0);
        const entity box = boxMarker("box", rest, Vector3d(10));
        auto& rigid = TmRegistry.get<TmRigidComponent>(box);
        rigid.friction = 0.2f;
        rigid.frictionCombineMode = c.mode;
        reset();
        const btVector3 start = body(box).pose().getOrigin();
        const double t = 0.5;
        step(static_cast<int>(t / kStep));
        const double slid = (body(box).pose().getOrigin() - start).length();
        const double expected = 0.5 * kGravity * (std::sin(angle) - c.mu * std::cos(angle)) * t * t;
        EXPECT_NEAR(slid, expected, 0.05 * expected + 0.5) << "mu " << c.mu;
    }
}

/// A sphere touches the ground at one contact point, one spring.
TEST_F(RigidPhysics, ASoftContactSettlesAtThePenetrationItsStiffnessPredicts) {
    ground("floor", 200.0);
    std::vector<entity> spheres;
    for (const double x : {-50.0, 50.0}) {
        spheres.push_back(boxMarker(x < 0 ? "hard" : "soft", at(Vector3d(x, 10, 0)), Vector3d(1)));
        auto& d = TmRegistry.get<TmGeometryDescriptionComponent>(spheres.back());
        d.type = TmGeometryType::kSphere;
        d.radius = 10.0f;
    }
    reset();
    Physics::Body& soft = body(spheres[1]);
    const double k = soft.mass() * kGravity / 0.4;  ///< force per unit: 0.4 units deep
    soft.setContactSpring(k, 2.0 * std::sqrt(k * soft.mass()), false);
    step(960);
    const double sunk = body(spheres[0]).pose().getOrigin().y() - soft.pose().getOrigin().y();
    EXPECT_NEAR(sunk, 0.4, 0.04) << "m g / k for " << soft.mass() << " kg";
}

TEST_F(RigidPhysics, ABodySwitchedKinematicAndBackKeepsItsMassAndInertia) {
    const entity marker = boxMarker("box", at(Vector3d(0, 0, 0)), Vector3d(2, 4, 6));
    reset();
    Physics::Body& b = body(marker);
    const double mass = b.mass();
    const btVector3 inertia = b.massSpaceInertia();
    b.setKinematic(true);
    EXPECT_TRUE(b.isKinematic());
    EXPECT_EQ(b.mass(), 0.0) << "infinite while kinematic";
    step(10);
    EXPECT_EQ(b.pose().getOrigin().y(), 0.0) << "gravity does not move it";
    b.setKinematic(false);
    EXPECT_FALSE(b.isKinematic());
    EXPECT_DOUBLE_EQ(b.mass(), mass);
    EXPECT_NEAR((b.massSpaceInertia() - inertia).length(), 0.0, 1e-9 * inertia.length());
    step(10);
    EXPECT_LT(b.pose().getOrigin().y(), 0.0) << "it falls again";
    EXPECT_EQ(scene().world().getNumCollisionObjects(), 1);
}

TEST_F(RigidPhysics, ABodyBelowItsThresholdSleepsAfterItsWakeCounterAndWakesWhenHit) {
    const entity resting = restingBox();
    const entity falling = boxMarker("falling", at(Vector3d(0, 400, 0)), Vector3d(5));
    reset();
    Physics::Body& b = body(resting);
    b.setWakeCounter(0.5);
    step(96);  // 0.4 s
    EXPECT_FALSE(b.isSleeping()) << "still counting down";
    step(72);  // 0.7 s
    EXPECT_TRUE(b.isSleeping()) << "asleep after its counter";
    step(60);  // the falling box arrives and bounces off
    EXPECT_FALSE(b.isSleeping()) << "woken by the hit, the falling box at "
                                 << body(falling).pose().getOrigin().y() << " state "
                                 << b.rigid().getActivationState();
}

// A woken body has the scene's wake counter reset value left (0.4 s), not
// Bullet's 2 s nor its own counter; one that never sleeps stays awake.
TEST_F(RigidPhysics, AWokenRestingBodySleepsAgainAfterTheWakeCounterResetValue) {
    const entity resting = restingBox();
    reset();
    Physics::Body& b = body(resting);
    b.setWakeCounter(1.0);
    step(480);
    ASSERT_TRUE(b.isSleeping());
    b.wakeUp();
    EXPECT_NEAR(b.wakeCounter(), Physics::kWakeCounterReset, 1e-9);
    int steps = 0;
    while (!b.isSleeping() && steps < 1000) {
        step(1);
        ++steps;
    }
    // Bullet puts it to sleep in the step after its counter ran out.
    EXPECT_NEAR(steps * kStep, Physics::kWakeCounterReset + kStep, 1.5 * kStep);

    b.setWakeCounter(FLT_MAX);
    b.wakeUp();
    step(720);  // 3 s
    EXPECT_FALSE(b.isSleeping()) << "a body that never sleeps stays awake";
}

// A body that moved faster than its threshold sleeps the wake counter reset
// value (0.4 s) after it was last that fast, not Bullet's 2 s nor its own
// shorter counter; one that never sleeps stays awake.
TEST_F(RigidPhysics, ABodyThatMovedSleepsTheResetValueAfterItWasLastFast) {
    struct Case {
        const char* name;
        Vector3d start;
        btVector3 velocity;  ///< units/s
        double wakeCounter;  ///< s
        double asleepAfter;  ///< s after it was last fast; -1: never asleep
    };
    const double afterReset = Physics::kWakeCounterReset + kStep;  // asleep in the step after
    const std::vector<Case> cases = {
        {"dropped", Vector3d(0, 40, 0), btVector3(0, 0, 0), 0.1, afterReset},
        {"slid", Vector3d(0, 10, 0), btVector3(300, 0, 0), 0.1, afterReset},
        {"never sleeps", Vector3d(0, 40, 0), btVector3(0, 0, 0), FLT_MAX, -1.0},
    };
    const double speed = 10.0;  ///< units/s: the threshold's speed
    // Steps (at most 10 s) until the body sleeps; the steps from the last one
    // that left it above its threshold to the one it fell asleep in, or -1
    // when it never moved that fast or never slept.
    auto stepsAsleepAfterLastFast = [this, speed](const Physics::Body& b) {
        int lastFast = -1;
        for (int i = 1; i <= 2400; ++i) {
            step(1);
            if (b.isSleeping()) return lastFast < 0 ? -1 : i - lastFast;
            const btRigidBody& r = b.rigid();
            if (r.getLinearVelocity().length() >= speed || r.getAngularVelocity().length() >= speed)
                lastFast = i;
        }
        return -1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        solver = make(TmArchetype::kSolver, "rSolver");
        ground("floor", 2000.0);
        const entity box = boxMarker("box", at(c.start), Vector3d(20));
        auto& rigid = TmRegistry.get<TmRigidComponent>(box);
        rigid.sleepThreshold = 50.0f;  // 10 units/s
        rigid.wakeCounter = 1;         // never sleeps, unless counted below
        reset();
        Physics::Body& b = body(box);
        if (c.wakeCounter < FLT_MAX) b.setWakeCounter(c.wakeCounter);
        b.rigid().setLinearVelocity(c.velocity);
        const int steps = stepsAsleepAfterLastFast(b);
        if (c.asleepAfter < 0.0) {
            EXPECT_EQ(steps, -1);
            EXPECT_FALSE(b.isSleeping());
        } else {
            EXPECT_NEAR(steps * kStep, c.asleepAfter, 1.5 * kStep);
        }
        EXPECT_NEAR(b.pose().getOrigin().y(), 10.0, 0.5) << "at rest on the ground";
    }
}

TEST_F(RigidPhysics, ABodyThatNeverMovedFastKeepsItsOwnLongWakeCounter) {
    const entity resting = restingBox();
    reset();
    Physics::Body& b = body(resting);
    b.setWakeCounter(3.0);
    int steps = 0;
    double fastest = 0.0;
    while (!b.isSleeping() && steps < 2400) {
        step(1);
        ++steps;
        fastest = std::max(fastest, b.rigid().getLinearVelocity().length());
    }
    ASSERT_LT(fastest, 10.0) << "below its threshold throughout";
    EXPECT_NEAR(steps * kStep, 3.0 + kStep, 1.5 * kStep);
}

}  // namespace
