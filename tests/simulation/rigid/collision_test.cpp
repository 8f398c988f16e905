#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/solver_drawable_component.h"
#include "scene/connections/member_caches.h"
#include "simulation/bullet/filtering/collision_filter.h"
#include "simulation/bullet/filtering/filter_rule.h"
#include "simulation/queries/raycast.h"
#include "simulation/rigid/rigid_fixture.h"

namespace {

namespace Physics = Tumbra::Physics;
using Collisions = RigidFixture;

using Contacts = std::vector<TmContactPointInfo>;

Contacts& contacts(Tumbra::ecs::entity e) {
    return TmRegistry.get<Contacts>(e);
}

TEST_F(Collisions, GroupsAndTheCollideBitDecideWhichPairsCollide) {
    struct Case {
        const char* name;
        std::int32_t groupA, groupB;
        bool collideA;
        bool collide;
    };
    const std::vector<Case> cases = {
        {"groups 3 and 3", 3, 3, true, false}, {"groups 3 and 4", 3, 4, true, true},
        {"groups 0 and 0", 0, 0, true, true},  {"no groups", -1, -1, true, true},
        {"collide off", -1, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        solver = make(TmArchetype::kSolver, "rSolver");
        const entity falling = boxMarker("falling", at(Vector3d(0, 25, 0)), Vector3d(20));
        const entity below = boxMarker("below", at(Vector3d(0)), Vector3d(20));
        TmRegistry.get<TmRigidComponent>(falling).collisionGroup = c.groupA;
        TmRegistry.get<TmRigidComponent>(falling).collide = c.collideA;
        TmRegistry.get<TmRigidComponent>(below).collisionGroup = c.groupB;
        TmRegistry.get<TmRigidComponent>(below).kinematic = true;
        reset();
        EXPECT_EQ(Physics::bodiesCollide(body(falling).rigid(), body(below).rigid()), c.collide);
        step(240);
        const double y = body(falling).pose().getOrigin().y();
        if (c.collide)
            EXPECT_NEAR(y, 20.0, 0.5) << "resting on the box below";
        else
            EXPECT_LT(y, -100.0) << "fallen through it";
    }
}

TEST_F(Collisions, ChangedWordsTakeEffectOnceTheBodyIsRefiltered) {
    const entity falling = boxMarker("falling", at(Vector3d(0, 25, 0)), Vector3d(20));
    const entity below = boxMarker("below", at(Vector3d(0)), Vector3d(20));
    TmRegistry.get<TmRigidComponent>(below).kinematic = true;
    reset();
    step(120);
    ASSERT_NEAR(body(falling).pose().getOrigin().y(), 20.0, 0.5) << "resting on the box below";
    body(falling).shapes().record(0).simulationFilter.word3 = 0;
    scene().refilter(body(falling));
    step(120);
    EXPECT_LT(body(falling).pose().getOrigin().y(), -20.0) << "the stale contact is gone";
}

TEST(CollisionFilterRule, PartitionThenGroupThenCollide) {
    using Physics::FilterData;
    const std::uint32_t collide = Physics::kCollideBit;
    EXPECT_FALSE(Physics::shapesCollide(FilterData{0, 0, 0, collide | (1u << 16)},
                                        FilterData{0, 0, 0, collide | (2u << 16)}))
        << "partitions differ";
    EXPECT_TRUE(Physics::shapesCollide(FilterData{0, 0, 0, collide | (2u << 16)},
                                       FilterData{0, 0, 0, collide | (2u << 16)}));
    EXPECT_FALSE(
        Physics::shapesCollide(FilterData{0, 0, 5, collide}, FilterData{0, 0, 5, collide}));
    EXPECT_TRUE(Physics::isCollideActive(FilterData{0, 0, 0, collide}));
    EXPECT_FALSE(Physics::isCollideActive(FilterData{0, 0, 0, Physics::kContinuousCollisionBit}));
}

/// Two boxes side by side in one body, the right one's collide bit as given,
/// dropped on a pillar under the right box only (its centre of mass there):
/// the body pair passes the filter either way, so only the child-pair
/// callback can tell the two boxes apart.
TEST_F(Collisions, TheChildShapePairCallbackDecidesForEachShape) {
    for (const bool rightCollides : {false, true}) {
        SCOPED_TRACE(rightCollides ? "right box collides" : "right box does not collide");
        solver = make(TmArchetype::kSolver, "rSolver");
        const entity marker = member("pair");
        const entity pillar = environment("pillar");
        reset();
        auto shapes = std::make_shared<Physics::ShapeList>();
        for (const double x : {-10.0, 10.0}) {
            Physics::ShapeRecord record;
            record.simulationFilter.word3 = x < 0 || rightCollides ? Physics::kCollideBit : 0u;
            shapes->add(std::make_unique<btBoxShape>(btVector3(4, 4, 4)), std::move(record));
            shapes->setLocalPose(shapes->size() - 1,
                                 btTransform(btQuaternion::getIdentity(), btVector3(x, 0, 0)));
        }
        // Its centre of mass above the pillar, so that it balances there.
        TmMassProperties mass = massOf(1.0, 100.0);
        mass.centerOfMass = Vector3d(10, 0, 0);
        place<Physics::DynamicBodySlot>(
            marker, shapes, mass, btTransform(btQuaternion::getIdentity(), btVector3(0, 20, 0)));
        box(pillar, btVector3(4, 10, 4), btVector3(10, 0, 0));
        step(240);
        const double y = body(marker).pose().getOrigin().y();
        if (rightCollides)
            EXPECT_GT(y, 0.0) << "caught by the pillar";
        else
            EXPECT_LT(y, -100.0) << "the right box passed the pillar";
    }
}

TEST_F(Collisions, ContactFlagsTellKinematicSidesAndCharacters) {
    TmRegistry.get<TmSolverDrawableComponent>(solver).drawContacts = true;
    const entity character = make(TmArchetype::kCharacter, "character");
    const entity base = boxMarker("base", at(Vector3d(0)), Vector3d(20));
    const entity top = boxMarker("top", at(Vector3d(0, 20, 0)), Vector3d(20));
    TmRegistry.get<TmRigidComponent>(base).kinematic = true;
    for (const entity e : {base, top})
        TmRegistry.emplace_or_replace<TmCharacterComponent>(e, character);
    const entity left = boxMarker("left", at(Vector3d(-100, 0, 0)), Vector3d(10));
    const entity right = boxMarker("right", at(Vector3d(-80, 0, 0)), Vector3d(10));
    reset();
    for (const entity e : {left, right}) {
        body(e).rigid().setFlags(BT_DISABLE_WORLD_GRAVITY);
        body(e).rigid().setGravity(btVector3(0, 0, 0));
    }
    body(left).rigid().setLinearVelocity(btVector3(50, 0, 0));
    body(right).rigid().setLinearVelocity(btVector3(-50, 0, 0));
    step(40);
    struct Case {
        const char* name;
        entity e;
        std::uint32_t flags;
    };
    for (const Case& c : {Case{"kinematic base", base, 25u}, Case{"dynamic top", top, 25u},
                          Case{"left", left, 1u}, Case{"right", right, 1u}}) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(contacts(c.e).empty());
        for (const TmContactPointInfo& contact : contacts(c.e)) EXPECT_EQ(contact.flags, c.flags);
    }
}

TEST_F(Collisions, RaysHitOnlyDynamicBodiesThatRaysMayHit) {
    const entity target = member("target");
    const entity note = member("noteLike");
    const entity floor = environment("floor");
    reset();
    place<Physics::DynamicBodySlot>(
        target, shape(std::make_unique<btBoxShape>(btVector3(10, 10, 10))), massOf(1.0, 10.0),
        btTransform(btQuaternion::getIdentity(), btVector3(0, 0, 0)));
    auto hidden = std::make_shared<Physics::ShapeList>();
    hidden->add(std::make_unique<btBoxShape>(btVector3(10, 10, 10)), {});
    place<Physics::DynamicBodySlot>(note, hidden, massOf(1.0, 10.0),
                                    btTransform(btQuaternion::getIdentity(), btVector3(50, 0, 0)));
    box(floor, btVector3(500, 1, 500), btVector3(0, -50, 0));
    scene().world().updateAabbs();

    const TmRaycastHit hit =
        Tumbra::PhysXSystem::raycast(solver, Vector3d(3, 100, 0), Vector3d(0, -1, 0), 1000.0);
    EXPECT_EQ(hit.entity, target);
    EXPECT_NEAR(hit.distance, 90.0, 1e-6);
    EXPECT_NEAR(hit.position.y, 10.0, 1e-6);
    EXPECT_NEAR(hit.normal.y, 1.0, 1e-9);
    EXPECT_NEAR(hit.relativePosition.x, 3.0, 1e-6);
    EXPECT_NEAR(hit.relativePosition.y, 10.0, 1e-6);

    struct Case {
        const char* name;
        Vector3d origin;
    };
    for (const Case& c : {Case{"only the static floor", Vector3d(200, 100, 0)},
                          Case{"a shape rays may not hit", Vector3d(50, 100, 0)}}) {
        const TmRaycastHit miss =
            Tumbra::PhysXSystem::raycast(solver, c.origin, Vector3d(0, -1, 0), 1000.0);
        EXPECT_EQ(miss.entity, entity(Tumbra::ecs::null)) << c.name;
        EXPECT_EQ(miss.distance, 0.0) << c.name;
    }
    EXPECT_EQ(Tumbra::PhysXSystem::raycast(make(TmArchetype::kSolver, "empty"), Vector3d(0),
                                           Vector3d(0, -1, 0), 1e30)
                  .entity,
              entity(Tumbra::ecs::null))
        << "no scene";
}

}  // namespace
