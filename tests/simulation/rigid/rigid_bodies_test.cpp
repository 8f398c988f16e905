#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "core/components/marker_ui_component.h"
#include "core/components/solver_component.h"
#include "core/components/time_component.h"
#include "scene/entities/entity_printer.h"
#include "scene/serialise/user_data.h"
#include "scene/states/entity_state.h"
#include "simulation/bullet/body_force_mode.h"
#include "simulation/bullet/shapes/material.h"
#include "simulation/rigid/rigid_fixture.h"
#include "simulation/world/user_data.h"

namespace {

namespace Physics = Tumbra::Physics;
using RigidBodies = RigidFixture;

std::string named(Tumbra::ecs::entity e) {
    std::ostringstream text;
    text << e;
    return text.str();
}

/// One marker setting and what the body built from it holds.
struct BodyCase {
    const char* name;
    std::function<void(TmRigidComponent&, TmSolverComponent&, TmTimeComponent&)> set;
    std::function<void(const Tumbra::Physics::Body&)> check;
};

TEST_F(RigidBodies, EachSettingReachesTheBodyClampedAsItSays) {
    using B = const Physics::Body&;
    using R = TmRigidComponent&;
    using S = TmSolverComponent&;
    using T = TmTimeComponent&;
    const std::vector<BodyCase> cases = {
        {"iterations 200 x 2 capped at 255",
         [](R r, S s, T) {
             r.positionIterations = 200;
             s.positionIterations = 2;
             r.velocityIterations = 200;
             s.velocityIterations = 2;
         },
         [](B b) {
             EXPECT_EQ(b.positionIterations, 255u);
             EXPECT_EQ(b.velocityIterations, 255u);
         }},
        {"iterations 1 x 1",
         [](R r, S s, T) {
             r.positionIterations = 1;
             s.positionIterations = 1;
         },
         [](B b) { EXPECT_EQ(b.positionIterations, 1u); }},
        {"impulse limit 0 is unlimited", [](R r, S, T) { r.maxContactImpulse = 0.0f; },
         [](B b) { EXPECT_EQ(b.maxContactImpulse, 3.4028235e38f); }},
        {"impulse limit -1 is unlimited", [](R r, S, T) { r.maxContactImpulse = -1.0f; },
         [](B b) { EXPECT_EQ(b.maxContactImpulse, 3.4028235e38f); }},
        {"impulse limit 5", [](R r, S, T) { r.maxContactImpulse = 5.0f; },
         [](B b) { EXPECT_EQ(b.maxContactImpulse, 5.0f); }},
        {"depenetration 0 is unlimited", [](R r, S, T) { r.maxDepenetrationVelocity = 0.0f; },
         [](B b) { EXPECT_EQ(b.maxDepenetrationVelocity, FLT_MAX); }},
        {"wake counter 0 never sleeps", [](R r, S, T) { r.wakeCounter = 0; },
         [](B b) { EXPECT_EQ(b.wakeCounter(), FLT_MAX); }},
        {"wake counter 1 never sleeps", [](R r, S, T) { r.wakeCounter = 1; },
         [](B b) { EXPECT_EQ(b.wakeCounter(), FLT_MAX); }},
        {"wake counter 3 at 30 frames per second",
         [](R r, S s, T t) {
             r.wakeCounter = 3;
             t.frameDuration = 1.0f / 30.0f;
             s.timeMultiplier = 1.0f;
         },
         [](B b) { EXPECT_NEAR(b.wakeCounter(), 2.0 / 30.0, 1e-6); }},
        {"sleep threshold as speeds", [](R r, S, T) { r.sleepThreshold = 8.0f; },
         [](B b) {
             EXPECT_DOUBLE_EQ(b.rigid().getLinearSleepingThreshold(), 4.0);
             EXPECT_DOUBLE_EQ(b.rigid().getAngularSleepingThreshold(), 4.0);
         }},
        {"kinematic from the start", [](R r, S, T) { r.kinematic = true; },
         [](B b) { EXPECT_TRUE(b.isKinematic()); }},
        {"density 0 takes the marker's mass 2", [](R r, S, T) { r.densityCustom = 0.0f; },
         [](B b) { EXPECT_NEAR(b.mass(), 2.0, 1e-6); }},
        {"density 0.5 takes the volume", [](R r, S, T) { r.densityCustom = 0.5f; },
         [](B b) { EXPECT_NEAR(b.mass(), 0.5 * 6.0 * 8.0 * 10.0, 1e-3); }},
        {"friction mode 9 is max, stiffness 0 keeps restitution averaged",
         [](R r, S, T) {
             r.frictionCombineMode = TmCombineMode{9};
             r.contactStiffness = 0.0f;
             r.contactCombineMode = TmCombineMode::kMax;
         },
         [](B b) {
             EXPECT_EQ(b.material().frictionCombineMode, Physics::CombineMode::kMax);
             EXPECT_EQ(b.material().restitutionCombineMode, Physics::CombineMode::kAverage);
         }},
        {"stiffness above 0 sets the restitution mode and the spring flag",
         [](R r, S, T) {
             r.contactStiffness = 2.0f;
             r.contactCombineMode = TmCombineMode::kMin;
             r.contactAccelerationSpring = true;
         },
         [](B b) {
             EXPECT_EQ(b.material().restitutionCombineMode, Physics::CombineMode::kMin);
             EXPECT_TRUE(b.material().accelerationSpring);
             EXPECT_EQ(b.material().staticFriction, b.material().dynamicFriction);
         }},
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        solver = make(TmArchetype::kSolver, "rSolver");
        const entity marker = boxMarker("box", at(Vector3d(0, 50, 0)), Vector3d(6, 8, 10));
        TmRegistry.get<TmMarkerUIComponent>(marker).mass = 2.0f;
        c.set(TmRegistry.get<TmRigidComponent>(marker), TmRegistry.get<TmSolverComponent>(solver),
              TmRegistry.get<TmTimeComponent>(solver));
        reset();
        ASSERT_TRUE(TmRegistry.get<Physics::DynamicBodySlot>(marker)) << records();
        c.check(body(marker));
        EXPECT_EQ(scene().world().getNumCollisionObjects(), 1);
    }
}

TEST_F(RigidBodies, TheSolversIterationsRiseToItsMostDemandingBody) {
    TmRegistry.get<TmSolverComponent>(solver).positionIterations = 2;
    const entity first = boxMarker("first", at(Vector3d(0)), Vector3d(1));
    const entity second = boxMarker("second", at(Vector3d(5, 0, 0)), Vector3d(1));
    TmRegistry.get<TmRigidComponent>(first).positionIterations = 3;
    TmRegistry.get<TmRigidComponent>(second).positionIterations = 20;
    reset();
    EXPECT_EQ(scene().world().getSolverInfo().m_numIterations, 40);
}

TEST_F(RigidBodies, AScaledSceneMovesTheRestPoseAndScalesTheGround) {
    TmRegistry.get<TmSolverComponent>(solver).sceneScale = 2.0f;
    Matrix4d scale(3.0);
    scale[3][3] = 1.0;
    const Matrix4d rest = at(Vector3d(1, 0, 0)) * scale;
    const entity marker = boxMarker("box", rest, Vector3d(1));
    const entity floor = ground("floor", 10.0);
    reset();
    const btTransform pose = body(marker).pose();
    EXPECT_NEAR((pose.getOrigin() - btVector3(2, 0, 0)).length(), 0.0, 1e-12);
    EXPECT_NEAR((pose.getBasis().getColumn(0) - btVector3(1, 0, 0)).length(), 0.0, 1e-12)
        << "the scale is taken out";
    const Physics::Body& floorBody = *TmRegistry.get<Physics::StaticBodySlot>(floor);
    btVector3 low, high;
    floorBody.rigid().getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    EXPECT_NEAR(high.x(), 20.0, 0.5);
    EXPECT_EQ(scene().staticBodies(), 1);
}

TEST_F(RigidBodies, AMarkerThatStartsAsleepSleeps) {
    const entity marker = boxMarker("box", at(Vector3d(0)), Vector3d(1));
    TmRegistry.get<TmMarkerUIComponent>(marker).asleep = true;
    reset();
    EXPECT_TRUE(body(marker).isSleeping());
}

TEST_F(RigidBodies, FailuresAreToldWithTheirTextsAndTheWalkGoesOn) {
    const entity unknown = boxMarker("unknown", at(Vector3d(0)), Vector3d(1));
    TmRegistry.get<TmGeometryDescriptionComponent>(unknown).type = TmGeometryType::kCSphere;
    const entity fine = boxMarker("fine", at(Vector3d(10, 0, 0)), Vector3d(1));
    const entity unposed = member("unposed");
    const entity bare = environment("bare");
    TmRegistry.emplace_or_replace<TmRigidComponent>(bare);
    const entity disabled = boxMarker("disabled", at(Vector3d(20, 0, 0)), Vector3d(1));
    EXPECT_EQ(Tumbra::Scene::setEnabled(disabled, false), TmStatus::kSuccess);
    out.str("");
    reset();
    const std::string log = records();
    for (const std::string& text :
         {"dynamicRigidCreate(): " + named(unknown) + ".type:Unknown could not be created!",
          "initDynamicComponents(): Rigid for " + named(unknown) + " failed",
          "initDynamicComponents(): Rigid for " + named(unposed) + " failed",
          "staticRigidCreate(): Static mesh failed: " + named(bare),
          "initStaticComponents(): Static rigid for " + named(bare) + " failed"})
        EXPECT_NE(log.find("[PhysicsSystem] [warning] " + text), std::string::npos) << text << "\n"
                                                                                    << log;
    EXPECT_TRUE(TmRegistry.get<Physics::DynamicBodySlot>(fine));
    EXPECT_FALSE(TmRegistry.get<Physics::DynamicBodySlot>(disabled));
    EXPECT_TRUE(TmRegistry.get<Physics::MaterialSlot>(unknown)) << "the material stays";
    EXPECT_EQ(scene().dynamicBodies(), 1);
}

TEST(RigidConversions, ForceModesAndUserData) {
    using Physics::ForceMode;
    const std::vector<std::pair<TmForceMode, ForceMode>> modes = {
        {TmForceMode::kForce, ForceMode::kForce},
        {TmForceMode::kImpulse, ForceMode::kImpulse},
        {TmForceMode::kVelocityChange, ForceMode::kVelocityChange},
        {TmForceMode::kAcceleration, ForceMode::kAcceleration},
        {static_cast<TmForceMode>(17), ForceMode::kAcceleration},
    };
    for (const auto& [given, expected] : modes)
        EXPECT_EQ(Physics::toPxForceMode(given), expected) << static_cast<int>(given);
    const auto entity = static_cast<Tumbra::ecs::entity>(123456u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Tumbra::EntityToUserData(entity)), 123456u);
    EXPECT_EQ(UserDataToEntity(Tumbra::EntityToUserData(entity)), entity);
}

}  // namespace
