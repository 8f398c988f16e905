#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/components/joint_component.h"
#include "physics_fixture.h"
#include "scene/connections/member_caches.h"
#include "simulation/bullet/conversions.h"
#include "simulation/queries/queries.h"

namespace {

namespace PhysXSystem = Tumbra::PhysXSystem;
namespace Physics = Tumbra::Physics;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;

using PhysicsQueries = PhysicsFixture;

/// How a body of a joint case is made.
enum class Kind { kDynamic, kAsleep, kKinematic, kStatic, kWorld };

TEST_F(PhysicsQueries, JointsAreKinematicOrAsleepAsTheirBodiesAre) {
    struct Case {
        Kind first;
        Kind second;
        bool kinematic;
        bool sleeping;
    };
    const std::vector<Case> cases = {
        {Kind::kDynamic, Kind::kDynamic, false, false},
        {Kind::kAsleep, Kind::kAsleep, false, true},
        {Kind::kAsleep, Kind::kDynamic, false, false},
        {Kind::kAsleep, Kind::kStatic, false, true},
        {Kind::kKinematic, Kind::kStatic, true, true},
        {Kind::kKinematic, Kind::kDynamic, false, false},
        {Kind::kKinematic, Kind::kKinematic, true, false},
        {Kind::kWorld, Kind::kAsleep, false, false},
        {Kind::kWorld, Kind::kKinematic, true, false},
    };
    const entity first = member("first");
    const entity second = member("second");
    const entity ground = environment("ground");
    auto bodyOf = [&](Kind kind, entity marker) -> Body* {
        if (kind == Kind::kWorld) return nullptr;
        if (kind == Kind::kStatic) return &box(ground, btVector3(1, 1, 1), btVector3(0, 0, 0));
        Body& body = sphere(marker, 1.0, 1.0, btVector3(0, 0, 0));
        if (kind == Kind::kAsleep) body.rigid().setActivationState(ISLAND_SLEEPING);
        if (kind == Kind::kKinematic)
            body.rigid().setCollisionFlags(body.rigid().getCollisionFlags() |
                                           btCollisionObject::CF_KINEMATIC_OBJECT);
        return &body;
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(row++));
        reset();
        Body* a = bodyOf(c.first, first);
        Body* b = bodyOf(c.second, second);
        const Joint& j = joint(second, a, *b);
        EXPECT_EQ(PhysXSystem::_isKinematic(&j), c.kinematic);
        EXPECT_EQ(PhysXSystem::_isSleeping(&j), c.sleeping);
    }
}

TEST_F(PhysicsQueries, AJointThatLostABodyIsNotAsleep) {
    const entity first = member("first");
    const entity second = member("second");
    reset();
    Body& a = sphere(first, 1.0, 1.0, btVector3(0, 0, 0));
    Body& b = sphere(second, 1.0, 1.0, btVector3(0, 5, 0));
    a.rigid().setActivationState(ISLAND_SLEEPING);
    b.rigid().setActivationState(ISLAND_SLEEPING);
    const Joint& j = joint(second, &a, b);
    EXPECT_TRUE(PhysXSystem::_isSleeping(&j));
    TmRegistry.get<Physics::DynamicBodySlot>(first).release();
    EXPECT_FALSE(PhysXSystem::_isSleeping(&j));
    EXPECT_FALSE(PhysXSystem::_isKinematic(&j));
}

TEST_F(PhysicsQueries, AnEntityIsKinematicUnlessItsBodyMovesFreely) {
    const entity free = member("free");
    const entity animated = member("animated");
    const entity empty = member("empty");
    const entity group = make(TmArchetype::kGroup, "group");
    const entity gone = member("gone");
    ASSERT_EQ(Tumbra::Scene::destroyNow(gone), TmStatus::kSuccess);
    reset();
    sphere(free, 1.0, 1.0, btVector3(0, 0, 0));
    Body& kinematic = sphere(animated, 1.0, 1.0, btVector3(0, 5, 0));
    kinematic.rigid().setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    EXPECT_FALSE(PhysXSystem::isKinematic(free));
    EXPECT_TRUE(PhysXSystem::isKinematic(animated));
    EXPECT_TRUE(PhysXSystem::isKinematic(empty));
    EXPECT_TRUE(PhysXSystem::isKinematic(group));
    EXPECT_TRUE(PhysXSystem::isKinematic(gone));
    EXPECT_FALSE(PhysXSystem::_isKinematic(TmJointComponent{.parent = animated, .child = free}));
    EXPECT_TRUE(PhysXSystem::_isKinematic(TmJointComponent{.parent = animated, .child = empty}));
    EXPECT_TRUE(PhysXSystem::_isKinematic(static_cast<const Body*>(nullptr)));
}

TEST_F(PhysicsQueries, SameSceneComparesTheSolvers) {
    const entity a = member("a");
    const entity b = member("b");
    const entity other = make(TmArchetype::kMarker, "other");
    EXPECT_TRUE(PhysXSystem::isSameScene(a, b));
    EXPECT_FALSE(PhysXSystem::isSameScene(a, other));
    EXPECT_FALSE(PhysXSystem::isSameScene(a, make(TmArchetype::kCamera, "camera")));
}

/// A body whose centre of mass lies 2 units above its own origin, along a
/// mass frame turned about z.
class OffsetBody : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        marker = member("offset");
        reset();
        const TmMassProperties mass{3.0f, Vector3d(kMoment), Vector3d(0, 2, 0),
                                    Physics::toTm(btQuaternion(btVector3(0, 0, 1), 0.3))};
        pose = btTransform(btQuaternion(btVector3(1, 0, 0), 0.5), btVector3(10, 20, 30));
        body = &place<Physics::DynamicBodySlot>(marker, shape(std::make_unique<btSphereShape>(1.0)),
                                                mass, pose);
    }

    static constexpr double kMoment = 1.5;  ///< kg units², equal about every axis
    entity marker{};
    btTransform pose;
    Body* body = nullptr;
};

void expectNear(const Matrix4d& a, const Matrix4d& b, double tolerance) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(a[c][r], b[c][r], tolerance) << "column " << c << ", row " << r;
}

TEST_F(OffsetBody, PosesAndMassesAreInTheBodysOwnFrame) {
    expectNear(PhysXSystem::getMatrix(marker), Physics::toTm(pose), 1e-12);
    EXPECT_EQ(PhysXSystem::getCenterOfMass(marker), Vector3d(0, 2, 0));
    EXPECT_DOUBLE_EQ(PhysXSystem::getMass(marker), 3.0);
    EXPECT_EQ(PhysXSystem::getAngularMass(marker), Vector3d(kMoment));
    // Bullet holds the body at its centre of mass.
    const btVector3 centre = body->rigid().getCenterOfMassPosition();
    const btVector3 expected = pose * btVector3(0, 2, 0);
    EXPECT_NEAR((centre - expected).length(), 0.0, 1e-12);
}

TEST_F(OffsetBody, TheOwnFrameFallsAndTurnsWithTheCentreOfMass) {
    // Free fall: Bullet's semi-implicit steps give y = y0 - g h² n (n + 1) / 2.
    const double g = 981.0;
    const double h = 1.0 / 240.0;
    const int n = 240;
    scene().world().setGravity(btVector3(0, -g, 0));
    for (int i = 0; i < n; ++i) scene().world().stepSimulation(h, 0, h);
    const Matrix4d fallen = PhysXSystem::getMatrix(marker);
    EXPECT_NEAR(fallen[3][1], 20.0 - g * h * h * n * (n + 1) / 2.0, 1e-6);
    EXPECT_NEAR(fallen[3][1], 20.0 - 0.5 * g * 1.0, g * h) << "within a step of g t² / 2";
    using Tumbra::Math::Matrix3d;
    expectNear(Matrix4d(Matrix3d(fallen)), Matrix4d(Matrix3d(Physics::toTm(pose))), 1e-9);

    // Turning about the centre of mass at a constant rate, the own origin
    // circles it at the offset's distance.
    scene().world().setGravity(btVector3(0, 0, 0));
    body->rigid().setLinearVelocity(btVector3(0, 0, 0));
    const btVector3 centre = body->rigid().getCenterOfMassPosition();
    const double rate = M_PI / 2.0;  ///< rad/s: a quarter turn per second
    body->rigid().setAngularVelocity(btVector3(0, 0, rate));
    for (int i = 0; i < n; ++i) scene().world().stepSimulation(h, 0, h);
    const Matrix4d turned = PhysXSystem::getMatrix(marker);
    const btVector3 origin(turned[3][0], turned[3][1], turned[3][2]);
    EXPECT_NEAR((origin - centre).length(), 2.0, 1e-9);
    const btVector3 before = pose.getOrigin() - (pose * btVector3(0, 2, 0));
    const btVector3 expected = btVector3(-before.y(), before.x(), before.z());
    EXPECT_NEAR((origin - centre - expected).length(), 0.0, 1e-6)
        << "a quarter turn about z of the offset";
}

TEST_F(PhysicsQueries, AnEntityWithoutABodyAnswersTheIdentityAndZero) {
    EXPECT_EQ(Tumbra::Logging::setLevel(TmLoggingLevel::kDebug, TmLoggingName::kPhysicsSystem),
              TmStatus::kSuccess);
    const entity marker = member("bodiless");
    EXPECT_EQ(PhysXSystem::getMatrix(marker), Matrix4d(1.0));
    EXPECT_EQ(PhysXSystem::getMass(marker), 0.0);
    EXPECT_EQ(PhysXSystem::getCenterOfMass(marker), Vector3d(0.0));
    EXPECT_EQ(PhysXSystem::getAngularMass(marker), Vector3d(0.0));
    EXPECT_NE(records().find("[PhysicsSystem] [debug] Rigid body /bodiless <" +
                             std::to_string(Tumbra::ecs::to_integral(marker)) +
                             "> had no PxRigidDynamic*"),
              std::string::npos)
        << records();
}

}  // namespace
