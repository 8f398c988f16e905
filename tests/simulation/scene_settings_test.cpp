#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/components/solver_component.h"
#include "core/components/solver_drawable_component.h"
#include "physics_fixture.h"

namespace {

using SceneSettings = PhysicsFixture;

/// One setting of the solver and what the Bullet world then holds.
struct SettingCase {
    const char* name;
    std::function<void(TmSolverComponent&)> set;
    std::function<void(const Tumbra::Physics::Scene&)> check;
};

const btContactSolverInfo& info(const Tumbra::Physics::Scene& scene) {
    return const_cast<btDiscreteDynamicsWorld&>(scene.world()).getSolverInfo();
}

bool satConvex(const Tumbra::Physics::Scene& scene) {
    return const_cast<btDiscreteDynamicsWorld&>(scene.world()).getDispatchInfo().m_enableSatConvex;
}

TEST_F(SceneSettings, EachSettingIsKeptAndReachesTheBulletWorld) {
    using S = const Tumbra::Physics::Scene&;
    const std::vector<SettingCase> cases = {
        {"bounce threshold of the default factor", [](TmSolverComponent&) {},
         [](S s) { EXPECT_NEAR(info(s).m_restitutionVelocityThreshold, 196.2, 1e-4); }},
        {"bounce threshold 196.2 x 2.5",
         [](TmSolverComponent& c) { c.bounceThresholdVelocity = 2.5f; },
         [](S s) { EXPECT_NEAR(info(s).m_restitutionVelocityThreshold, 490.5, 1e-4); }},
        {"bounce factor 0 clamped to 0.001",
         [](TmSolverComponent& c) { c.bounceThresholdVelocity = 0.0f; },
         [](S s) { EXPECT_NEAR(info(s).m_restitutionVelocityThreshold, 0.1962, 1e-6); }},
        {"separating axes for type 0 without GPU",
         [](TmSolverComponent& c) { c.collisionDetectionType = TmCollisionDetection::kSAT; },
         [](S s) {
             EXPECT_TRUE(satConvex(s));
             EXPECT_FALSE(s.settings().persistentContactManifold);
         }},
        {"GJK with manifolds for type 0 with GPU",
         [](TmSolverComponent& c) {
             c.collisionDetectionType = TmCollisionDetection::kSAT;
             c.enableGPU = true;
         },
         [](S s) {
             EXPECT_FALSE(satConvex(s));
             EXPECT_TRUE(s.settings().enableGPU);
         }},
        {"GJK with manifolds for type 1",
         [](TmSolverComponent& c) { c.collisionDetectionType = TmCollisionDetection::kPCM; },
         [](S s) { EXPECT_FALSE(satConvex(s)); }},
        {"position iterations", [](TmSolverComponent& c) { c.positionIterations = 6; },
         [](S s) { EXPECT_EQ(info(s).m_numIterations, 6); }},
        {"position iterations 0 become 1", [](TmSolverComponent& c) { c.positionIterations = 0; },
         [](S s) { EXPECT_EQ(info(s).m_numIterations, 1); }},
        {"position iterations 1000 become 255",
         [](TmSolverComponent& c) { c.positionIterations = 1000; },
         [](S s) { EXPECT_EQ(info(s).m_numIterations, 255); }},
        {"velocity iterations kept", [](TmSolverComponent& c) { c.velocityIterations = 300; },
         [](S s) { EXPECT_EQ(s.settings().velocityIterations, 255u); }},
        {"enhanced friction interleaves contact and friction rows",
         [](TmSolverComponent& c) { c.enableEnhancedFriction = true; },
         [](S s) {
             EXPECT_TRUE(info(s).m_solverMode & SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS);
         }},
        {"no enhanced friction", [](TmSolverComponent&) {},
         [](S s) {
             EXPECT_FALSE(info(s).m_solverMode &
                          SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS);
         }},
        {"threads kept, never below 0", [](TmSolverComponent& c) { c.numThreads = -3; },
         [](S s) { EXPECT_EQ(s.settings().numThreads, 0); }},
        {"threads asked for are kept", [](TmSolverComponent& c) { c.numThreads = 8; },
         [](S s) { EXPECT_EQ(s.settings().numThreads, 8); }},
        {"type 0 is PGS", [](TmSolverComponent& c) { c.type = TmSolverType::kStable; },
         [](S s) { EXPECT_FALSE(s.settings().temporalGaussSeidel); }},
        {"type 1 is TGS", [](TmSolverComponent& c) { c.type = TmSolverType::kStrong; },
         [](S s) { EXPECT_TRUE(s.settings().temporalGaussSeidel); }},
        {"type -1 is TGS", [](TmSolverComponent& c) { c.type = TmSolverType::kOff; },
         [](S s) {
             EXPECT_TRUE(s.settings().temporalGaussSeidel);
             EXPECT_EQ(s.settings().solverType, TmSolverType::kOff);
         }},
        {"stabilisation and CCD kept",
         [](TmSolverComponent& c) {
             c.enableStabilisation = true;
             c.enableCCD = true;
         },
         [](S s) {
             EXPECT_TRUE(s.settings().enableStabilisation);
             EXPECT_TRUE(s.settings().enableCCD);
         }},
        {"gravity starts at zero",
         [](TmSolverComponent& c) {
             c.gravity = {0.0, -981.0, 0.0};
         },
         [](S s) { EXPECT_EQ(s.world().getGravity(), btVector3(0, 0, 0)); }},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TmRegistry.replace<TmSolverComponent>(solver);
        c.set(TmRegistry.get<TmSolverComponent>(solver));
        reset();
        c.check(scene());
    }
}

TEST_F(SceneSettings, BodiesRaiseTheWorldsIterationsUpTo255) {
    TmRegistry.get<TmSolverComponent>(solver).positionIterations = 4;
    reset();
    const auto iterations = [&] { return info(scene()).m_numIterations; };
    for (const auto& [asked, held] : {std::pair{2u, 4}, {48u, 48}, {1000u, 255}, {10u, 255}}) {
        scene().requestIterations(asked);
        EXPECT_EQ(iterations(), held) << "after asking for " << asked;
    }
}

/// A sphere of 1 kg and radius 5 resting on a static box, under gravity.
class RestingSphere : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        ground = environment("ground");
        ball = member("ball");
    }

    void build() {
        reset();
        scene().world().setGravity(btVector3(0.0, -kGravity, 0.0));
        box(ground, btVector3(50.0, 5.0, 50.0), btVector3(0.0, -5.0, 0.0));
        sphere(ball, 5.0, 1.0, btVector3(0.0, 5.0, 0.0));
    }

    /// Steps the world `steps` times by kStep.
    void step(int steps) {
        for (int i = 0; i < steps; ++i) scene().world().stepSimulation(kStep, 0, kStep);
    }

    std::vector<TmContactPointInfo>& contacts(entity e) {
        return TmRegistry.get<std::vector<TmContactPointInfo>>(e);
    }

    static constexpr double kGravity = 981.0;     ///< units/s²
    static constexpr double kStep = 1.0 / 240.0;  ///< s
    entity ground{};
    entity ball{};
};

TEST_F(RestingSphere, ContactsAreRecordedOnlyWhileTheSolverDrawsThem) {
    build();
    step(60);
    EXPECT_TRUE(contacts(ball).empty());
    EXPECT_TRUE(contacts(ground).empty());

    TmRegistry.get<TmSolverDrawableComponent>(solver).drawContacts = true;
    build();
    step(59);
    contacts(ball).clear();
    contacts(ground).clear();
    step(1);
    ASSERT_FALSE(contacts(ball).empty());
    EXPECT_EQ(contacts(ball).size(), contacts(ground).size());
    // At rest the contacts of one step carry the weight: m g dt.
    double impulse = 0.0;
    for (const TmContactPointInfo& contact : contacts(ball)) {
        EXPECT_EQ(contact.flags,
                  TmContactPointInfo::kContact | TmContactPointInfo::kStaticOrKinematic);
        EXPECT_NEAR(contact.position.y, 0.0, 0.5) << "the contact point lies on the ground";
        impulse += contact.impulse.y;
    }
    EXPECT_NEAR(std::abs(impulse), 1.0 * kGravity * kStep, 0.05 * kGravity * kStep);
}

TEST_F(RestingSphere, ContactPointsPersistForTheCentimetreWorldsThreshold) {
    build();
    step(30);
    btDispatcher& dispatcher = *scene().world().getDispatcher();
    ASSERT_EQ(dispatcher.getNumManifolds(), 1);
    // Bullet's own threshold scales with the shapes: 0.02 x a few units.
    EXPECT_EQ(dispatcher.getManifoldByIndexInternal(0)->getContactBreakingThreshold(),
              Tumbra::Physics::kContactBreakingThreshold);
    EXPECT_EQ(Tumbra::Physics::kContactBreakingThreshold, 2.0);
}

}  // namespace
