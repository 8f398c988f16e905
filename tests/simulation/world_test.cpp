#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bullet_allocations.h"
#include "core/components/live_mask_component.h"
#include "core/context/telemetry.h"
#include "physics_fixture.h"
#include "simulation/bullet/shapes/material.h"
#include "simulation/bullet/world_record.h"
#include "simulation/cooking/cooking_report.h"

namespace {

using Tumbra::Physics::liveCounts;
using Tumbra::Physics::LiveCounts;
namespace PhysXSystem = Tumbra::PhysXSystem;

using PhysicsWorld = PhysicsFixture;

TEST_F(PhysicsWorld, StartsOncePerProcessAndASecondStartOnlyWarns) {
    const std::string warning =
        "[PhysicsSystem] [warning] PhysX: Stop! Something is not right with Tumbra, application "
        "restart is required.";
    EXPECT_TRUE(PhysXSystem::isStarted());
    const auto* configuration = Tumbra::Physics::worldRecord().physics.get();
    PhysXSystem::init();
    EXPECT_NE(records().find(warning), std::string::npos) << records();
    EXPECT_EQ(Tumbra::Physics::worldRecord().physics.get(), configuration);

    PhysXSystem::destroy();
    EXPECT_FALSE(PhysXSystem::isStarted());
    out.str("");
    PhysXSystem::init();
    EXPECT_NE(records().find(warning), std::string::npos) << records();
    EXPECT_FALSE(PhysXSystem::isStarted());
}

TEST_F(PhysicsWorld, TheDefaultMaterialIsTheWorldsOwn) {
    const auto& material = *Tumbra::Physics::defaultMaterial();
    EXPECT_EQ(material.staticFriction, 0.6f);
    EXPECT_EQ(material.dynamicFriction, 0.6f);
    EXPECT_EQ(material.restitution, 0.01f);
}

/// A host that keeps the messages it is sent.
class MessageHost : public Tumbra::Host::Interface {
public:
    void message(std::string text, TmLoggingLevel level) override {
        messages.push_back(text);
        levels.push_back(level);
    }
    std::vector<std::string> messages;
    std::vector<TmLoggingLevel> levels;
};

TEST_F(PhysicsWorld, AResetServesTheCookingReportToTheHostAndEmptiesIt) {
    using Tumbra::Dish;
    struct Case {
        const char* name;
        std::vector<Dish> dishes;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"three dishes, one with a message",
         {{"hip", "", 1.5, 1}, {"spine", "too many vertices", 2.0, 1}, {"head", "", 0.25, 1}},
         {"Tumbra Chef: too many vertices",
          "Tumbra Chef: 3 dishes cooked in 3.750000 ms, bon appetit"}},
        {"no dish", {}, {}},
        {"a message but nothing cooked",
         {{"hip", "no vertices", 0.5, 0}},
         {"Tumbra Chef: no vertices"}},
    };
    MessageHost messages;
    Tumbra::Host::setInterface(&messages);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& report = TmGlobals->get<Tumbra::TmCookingReport>().dishes;
        for (const Dish& dish : c.dishes) report[make(TmArchetype::kMarker, dish.name)] = dish;
        messages.messages.clear();
        messages.levels.clear();
        reset();
        EXPECT_EQ(messages.messages, c.messages);
        EXPECT_EQ(messages.levels,
                  std::vector<TmLoggingLevel>(c.messages.size(), TmLoggingLevel::kInfo));
        EXPECT_TRUE(report.empty());
    }
    Tumbra::Host::setInterface(&host);
}

TEST_F(PhysicsWorld, AResetDropsEveryLiveMaskOfTheRegistry) {
    const entity outsider = TmRegistry.create();
    for (const entity e : {member("hip"), outsider})
        TmRegistry.emplace<Tumbra::TmLiveMaskComponent>(e);
    reset();
    EXPECT_EQ(TmRegistry.storage<Tumbra::TmLiveMaskComponent>().size(), 0u);
}

TEST_F(PhysicsWorld, ScenesAreRebuiltAnyNumberOfTimesWithNothingLeft) {
    const std::vector<entity> markers = {member("hip"), member("spine"), member("head")};
    // Three spheres hung from the world in a chain.
    auto build = [&] {
        reset();
        Body& hip = sphere(markers[0], 5.0, 2.0, btVector3(0, 100, 0));
        Body& spine = sphere(markers[1], 4.0, 1.0, btVector3(0, 90, 0));
        Body& head = sphere(markers[2], 3.0, 1.0, btVector3(0, 80, 0));
        joint(markers[0], nullptr, hip);
        joint(markers[1], &hip, spine);
        joint(markers[2], &spine, head);
    };
    // What a reset and the marker's destruction release.
    auto release = [&] {
        TmRegistry.get<Tumbra::Physics::SceneSlot>(solver).release();
        for (const entity marker : markers) {
            TmRegistry.get<Tumbra::Physics::DynamicBodySlot>(marker).release();
            TmRegistry.get<Tumbra::Physics::D6JointSlot>(marker).release();
            TmRegistry.get<Tumbra::Physics::ShapeListSlot>(marker).release();
        }
    };
    const LiveCounts before = liveCounts();
    // Bullet keeps a few arrays of its own after their first use.
    build();
    release();
    EXPECT_EQ(liveCounts(), before);
    const std::int64_t blocks = liveBulletBlocks();
    for (int i = 0; i < 25; ++i) {
        build();
        const LiveCounts built = liveCounts();
        EXPECT_EQ(built.scenes, before.scenes + 1);
        EXPECT_EQ(built.dynamicBodies, 3);
        EXPECT_EQ(built.joints, 3);
        EXPECT_EQ(built.shapes, 3);
        EXPECT_EQ(scene().world().getNumCollisionObjects(), 3);
        EXPECT_EQ(scene().world().getNumConstraints(), 3);
        release();
        ASSERT_EQ(liveCounts(), before) << "rebuild " << i;
        ASSERT_EQ(liveBulletBlocks(), blocks) << "rebuild " << i;
    }
    build();
    for (const entity marker : markers)
        EXPECT_EQ(Tumbra::Scene::destroyNow(marker), TmStatus::kSuccess);
    TmRegistry.get<Tumbra::Physics::SceneSlot>(solver).release();
    EXPECT_EQ(liveCounts(), before);
    EXPECT_EQ(liveBulletBlocks(), blocks);
}

TEST_F(PhysicsWorld, AResetRecordsItsTimeAndTheSceneCounts) {
    const TmTelemetry fresh;
    reset();
    const TmTelemetry& telemetry = TmGlobals->get<TmTelemetry>();
    EXPECT_GT(telemetry.setupTime.maximum, 0.0);
    EXPECT_LE(telemetry.setupTime.minimum, telemetry.setupTime.maximum);
    EXPECT_DOUBLE_EQ(telemetry.setupTime.average, 0.25 * telemetry.setupTime.maximum);
    EXPECT_EQ(telemetry.rigidCount.last, 0);
    EXPECT_EQ(telemetry.constraintCount.last, 0);
    EXPECT_EQ(telemetry.otherCount.last, 1);
    EXPECT_EQ(telemetry.simulationTime.maximum, fresh.simulationTime.maximum);
}

}  // namespace
