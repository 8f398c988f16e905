#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "bullet_allocations.h"
#include "physics_fixture.h"
#include "simulation/bullet/shapes/material.h"
#include "simulation/cooking/cooked_convex_mesh.h"

namespace {

using Tumbra::Physics::liveCounts;
using Tumbra::Physics::LiveCounts;
namespace Physics = Tumbra::Physics;

/// A solver's scene with two markers: a parent sphere hung from the world
/// and a child sphere jointed to it, each with a cooked convex mesh.
class SlotRelease : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        parent = member("parent");
        child = member("child");
        reset();
        parentBody = &sphere(parent, 5.0, 2.0, btVector3(0, 100, 0));
        childBody = &sphere(child, 3.0, 1.0, btVector3(0, 90, 0));
        joint(parent, nullptr, *parentBody);
        childJoint = &joint(child, parentBody, *childBody);
        for (const entity marker : {parent, child}) {
            TmRegistry.get<Physics::MaterialSlot>(marker) = Physics::MaterialSlot(
                std::make_shared<Physics::Material>(Physics::Material{0.8f, 0.8f, 0.1f}));
            auto hull = std::make_shared<Physics::CookedConvexMesh>();
            hull->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
            TmRegistry.get<Tumbra::ConvexMeshList>(marker).push_back({hull, false});
        }
    }

    /// Steps the world; a world pointing at a deleted object fails here.
    void step() { scene().world().stepSimulation(1.0 / 60.0, 0, 1.0 / 60.0); }

    entity parent{};
    entity child{};
    Body* parentBody = nullptr;
    Body* childBody = nullptr;
    Joint* childJoint = nullptr;
};

/// What a destroy handler connected after the release handlers sees.
bool gSlotsEmptyWhenDestroyed = false;
void onDynamicBodyDestroyed(Tumbra::ecs::registry& registry, Tumbra::ecs::entity entity) {
    gSlotsEmptyWhenDestroyed = !registry.get<Physics::DynamicBodySlot>(entity);
}

TEST_F(SlotRelease, DestroyingAMarkerReleasesExactlyWhatItHeldAndEmptiesItsSlots) {
    TmRegistry.on_destroy<Physics::DynamicBodySlot>().connect<&onDynamicBodyDestroyed>();
    step();
    const LiveCounts held = liveCounts();
    EXPECT_EQ(Tumbra::Scene::destroyNow(parent), TmStatus::kSuccess);
    EXPECT_TRUE(gSlotsEmptyWhenDestroyed);
    LiveCounts expected = held;
    expected.dynamicBodies -= 1;
    expected.shapes -= 1;
    expected.materials -= 1;
    expected.joints -= 1;
    expected.convexMeshes -= 1;
    EXPECT_EQ(liveCounts(), expected);
    // The child's joint lost its parent body: it left the world.
    EXPECT_EQ(childJoint->actor(0), nullptr);
    EXPECT_EQ(childJoint->actor(1), childBody);
    EXPECT_TRUE(childJoint->lostBody());
    EXPECT_EQ(childJoint->scene(), nullptr);
    EXPECT_EQ(scene().world().getNumConstraints(), 0);
    EXPECT_EQ(scene().world().getNumCollisionObjects(), 1);
    EXPECT_EQ(childBody->rigid().getNumConstraintRefs(), 0);
    step();
}

TEST_F(SlotRelease, DestroyingTheSolverReleasesItsSceneAndTheMembersKeepTheirSlots) {
    const LiveCounts held = liveCounts();
    EXPECT_EQ(Tumbra::Scene::destroyNow(solver), TmStatus::kSuccess);
    LiveCounts expected = held;
    expected.scenes -= 1;
    EXPECT_EQ(liveCounts(), expected);
    EXPECT_EQ(parentBody->scene(), nullptr);
    EXPECT_EQ(childJoint->scene(), nullptr);
    EXPECT_EQ(parentBody->rigid().getBroadphaseHandle(), nullptr);
    EXPECT_EQ(TmRegistry.get<Physics::DynamicBodySlot>(parent).get(), parentBody);
    EXPECT_EQ(Tumbra::Scene::destroyNow(parent), TmStatus::kSuccess);
    EXPECT_EQ(Tumbra::Scene::destroyNow(child), TmStatus::kSuccess);
    EXPECT_EQ(liveCounts().dynamicBodies, 0);
    EXPECT_EQ(liveCounts().joints, 0);
}

TEST_F(SlotRelease, ClearingTheRegistryReleasesEveryObject) {
    const std::int64_t withScene = liveBulletBlocks();
    TmRegistry.clear();
    const LiveCounts& counts = liveCounts();
    // Only the world's default material stays.
    EXPECT_EQ(counts, (LiveCounts{.materials = 1}))
        << "scenes " << counts.scenes << ", bodies " << counts.dynamicBodies << ", joints "
        << counts.joints;
    EXPECT_LT(liveBulletBlocks(), withScene);
}

TEST_F(SlotRelease, SlotsReleasedInAnyOrderLeaveNothing) {
    using Release = std::function<void()>;
    const std::array<std::pair<const char*, Release>, 4> releases = {{
        {"scene", [&] { TmRegistry.get<Physics::SceneSlot>(solver).release(); }},
        {"parent body", [&] { TmRegistry.get<Physics::DynamicBodySlot>(parent).release(); }},
        {"child body", [&] { TmRegistry.get<Physics::DynamicBodySlot>(child).release(); }},
        {"child joint", [&] { TmRegistry.get<Physics::D6JointSlot>(child).release(); }},
    }};
    std::array<int, 4> order = {0, 1, 2, 3};
    do {
        std::string names;
        for (const int i : order) names += std::string(releases[i].first) + " ";
        SCOPED_TRACE(names);
        reset();
        parentBody = &sphere(parent, 5.0, 2.0, btVector3(0, 100, 0));
        childBody = &sphere(child, 3.0, 1.0, btVector3(0, 90, 0));
        joint(child, parentBody, *childBody);
        TmRegistry.get<Physics::D6JointSlot>(parent).release();
        step();
        for (const int i : order) {
            releases[i].second();
            if (TmRegistry.get<Physics::SceneSlot>(solver)) step();
        }
        EXPECT_EQ(liveCounts().scenes, 0);
        EXPECT_EQ(liveCounts().dynamicBodies, 0);
        EXPECT_EQ(liveCounts().joints, 0);
    } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
