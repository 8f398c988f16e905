#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ecs/construction_order.h"
#include "physics_fixture.h"
#include "scene/states/tags.h"
#include "simulation/cooking/cooked_convex_mesh.h"

namespace {

namespace PhysXSystem = Tumbra::PhysXSystem;
namespace Physics = Tumbra::Physics;

using ConstructionOrder::gHeard;

template <typename... Slots>
std::vector<std::string> names() {
    return {std::string(Tumbra::ecs::type_name<Slots>())...};
}

/// A set of slot types.
template <typename... Slots>
struct SlotTypes {
    static void watch() { (void)ConstructionOrder::watch<Slots...>(); }

    /// Whether each of the entity's slots of these types is empty.
    static bool empty(Tumbra::ecs::entity e) { return (isEmpty<Slots>(e) && ...); }

    template <typename Slot>
    static bool isEmpty(Tumbra::ecs::entity e) {
        const Slot* slot = std::as_const(TmRegistry).try_get<Slot>(e);
        if constexpr (requires { slot->get(); })
            return !slot || !slot->get();
        else
            return !slot || slot->empty();
    }
};

using AllSlots =
    SlotTypes<Physics::SceneSlot, Physics::DynamicBodySlot, Physics::StaticBodySlot,
              Physics::MaterialSlot, Physics::ShapeSlot, Physics::TriangleMeshSlot,
              Physics::D6JointSlot, Physics::FixedJointSlot, Physics::DistanceJointSlot,
              Physics::AggregateSlot, Physics::ShapeListSlot, Tumbra::ConvexMeshList>;

using PostConstructors = PhysicsFixture;

TEST_F(PostConstructors, EachAddsItsEmptySlotsInOrder) {
    AllSlots::watch();
    struct Case {
        const char* name;
        TmArchetype archetype;
        void (*postConstructor)(Tumbra::ecs::entity);
        std::vector<std::string> slots;
    };
    const std::vector<Case> cases = {
        {"scene", TmArchetype::kCamera, &PhysXSystem::scenePostConstructor,
         names<Physics::SceneSlot>()},
        {"rigid", TmArchetype::kCamera, &PhysXSystem::rigidPostConstructor,
         names<Physics::DynamicBodySlot, Physics::MaterialSlot, Physics::D6JointSlot,
               Physics::ShapeListSlot, Tumbra::ConvexMeshList>()},
        {"environment", TmArchetype::kCamera, &PhysXSystem::environmentPostConstructor,
         names<Physics::ShapeSlot, Physics::TriangleMeshSlot, Physics::StaticBodySlot,
               Physics::MaterialSlot>()},
        {"group", TmArchetype::kCamera, &PhysXSystem::groupPostConstructor,
         names<Physics::AggregateSlot>()},
        {"distance constraint", TmArchetype::kCamera,
         &PhysXSystem::distanceConstraintPostConstructor, names<Physics::DistanceJointSlot>()},
        {"fixed constraint", TmArchetype::kCamera, &PhysXSystem::fixedConstraintPostConstructor,
         names<Physics::FixedJointSlot>()},
        {"pin constraint", TmArchetype::kCamera, &PhysXSystem::pinConstraintPostConstructor,
         names<Physics::D6JointSlot, Physics::DynamicBodySlot>()},
        {"note's on another entity", TmArchetype::kCamera, &PhysXSystem::postConstructor, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const entity e = make(c.archetype, c.name);
        gHeard.clear();
        c.postConstructor(e);
        EXPECT_EQ(gHeard, c.slots);
        EXPECT_TRUE(AllSlots::empty(e));
    }
    gHeard.clear();
    const entity marker = make(TmArchetype::kMarker, "marker");
    EXPECT_EQ(gHeard, (names<Physics::DynamicBodySlot, Physics::MaterialSlot, Physics::D6JointSlot,
                             Physics::ShapeListSlot, Tumbra::ConvexMeshList>()));
    EXPECT_TRUE(AllSlots::empty(marker));
    gHeard.clear();
    (void)make(TmArchetype::kSolver, "solver");
    EXPECT_EQ(gHeard, names<Physics::SceneSlot>());
    gHeard.clear();
    const entity note = make(TmArchetype::kNote, "note");
    EXPECT_EQ(gHeard, names<Physics::D6JointSlot>()) << "the note's post-constructor";
    EXPECT_TRUE(AllSlots::empty(note));
}

TEST_F(PostConstructors, ANoteTaggedForDestructionStopsItsJointAtOnce) {
    const entity note = make(TmArchetype::kNote, "note");
    const entity pin = make(TmArchetype::kEndEffector, "pin");
    const entity marker = member("held");
    reset();
    Body& body = sphere(marker, 1.0, 1.0, btVector3(0, 0, 0));
    const Joint& noteJoint = joint(note, nullptr, body);
    const Joint& pinJoint = joint(pin, nullptr, body);
    TmRegistry.emplace<TmDestroyComponent>(pin);
    EXPECT_TRUE(pinJoint.isEnabled());
    TmRegistry.emplace<TmDestroyComponent>(note);
    EXPECT_FALSE(noteJoint.isEnabled());
    EXPECT_FALSE(noteJoint.constraint().isEnabled());
    EXPECT_TRUE(pinJoint.constraint().isEnabled());
}

}  // namespace
