#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/context/name_component.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/archetype_base.h"
#include "scene/archetype/archetype_of.h"
#include "scene/archetype/archetype_registry.h"
#include "scene/archetype/base_components.h"
#include "scene/archetype/common.h"
#include "scene/connections/connections.h"
#include "scene/connections/member_caches.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"
#include "scene/properties/property.h"

namespace {

using Tumbra::TmArchetypeBase;
using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

Tumbra::TmArchetypeRegistry& archetypes() {
    return TmGlobals->get<Tumbra::TmArchetypeRegistry>();
}

using ArchetypeObjects = SceneFixture;

TEST_F(ArchetypeObjects, EveryArchetypeHasItsObjectNamesAndIcon) {
    struct Row {
        TmArchetype bit;
        const char* typeName;
        const char* definition;
        std::uint32_t x, y;
    };
    const Row rows[] = {
        {TmArchetype::kSolver, "kSolver", "tmSolver.json", 25, 0},
        {TmArchetype::kGroup, "kGroup", "tmGroup.json", 23, 23},
        {TmArchetype::kMarker, "kMarker", "tmMarker.json", 18, 24},
        {TmArchetype::kEnvironment, "kEnvironment", "tmEnvironment.json", 18, 1},
        {TmArchetype::kCharacter, "kCharacter", "tmCharacter.json", 18, 1},
        {TmArchetype::kCollisionGroup, "kCollisionGroup", "tmCollisionGroup.json", 18, 1},
        {TmArchetype::kPinConstraint, "kPinConstraint", "tmPinConstraint.json", 19, 13},
        {TmArchetype::kDistanceConstraint, "kDistanceConstraint", "tmDistanceConstraint.json", 18,
         1},
        {TmArchetype::kFixedConstraint, "kFixedConstraint", "tmFixedConstraint.json", 18, 1},
        {TmArchetype::kEndEffector, "kEndEffector", "tmEndEffector.json", 18, 1},
        {TmArchetype::kPiece, "kPiece", "tmPiece.json", 18, 1},
        {TmArchetype::kNote, "kNote", "tmNote.json", 26, 12},
        {TmArchetype::kAnimationClip, "kAnimationClip", "tmAnimationClip.json", 25, 11},
        {TmArchetype::kSimulationClip, "kSimulationClip", "tmSimulationClip.json", 25, 11},
        {TmArchetype::kAnimationTrack, "kAnimationTrack", "tmAnimationTrack.json", 25, 12},
        {TmArchetype::kSimulationTrack, "kSimulationTrack", "tmSimulationTrack.json", 25, 12},
        {TmArchetype::kInstrument, "kInstrument", "tmInstrument.json", 18, 1},
        {TmArchetype::kCluster, "kCluster", "tmCluster.json", 18, 1},
        {TmArchetype::kGlobalTime, "kGlobalTime", "tmGlobalTime.json", 18, 1},
        {TmArchetype::kCamera, "kCamera", "tmCamera.json", 23, 12},
        {TmArchetype::kViewport, "kViewport", "tmViewport.json", 25, 11},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typeName);
        const TmArchetypeBase* object = archetypes().get(row.bit);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getArchetype(), row.bit);
        EXPECT_STREQ(object->getTypeName(), row.typeName);
        EXPECT_STREQ(object->getDefinition(), row.definition);
        EXPECT_EQ(object->getIcon(), row.x + (row.y << 16));
    }
    EXPECT_EQ(Tumbra::iconCell(18, 1), 18u + 65536u);
}

TEST_F(ArchetypeObjects, AFreshEntityCarriesTheBaseComponentsAndProperties) {
    for (const TmArchetype bit : {TmArchetype::kCluster, TmArchetype::kCollisionGroup}) {
        const TmArchetypeBase& object = *archetypes().get(bit);
        const entity e = object.create("fresh");
        SCOPED_TRACE(object.getTypeName());
        EXPECT_EQ(TmRegistry.get<TmArchetypeComponent>(e).value, bit);
        const TmNameComponent& name = TmRegistry.get<TmNameComponent>(e);
        EXPECT_EQ(name.value, "fresh");
        EXPECT_TRUE(name.path.empty() && name.shortestPath.empty());
        EXPECT_TRUE(TmRegistry.get<TmEnabledComponent>(e).value);
        EXPECT_TRUE(TmRegistry.get<TmUIEnabledComponent>(e).value);
        EXPECT_FALSE(TmRegistry.get<TmRemovedComponent>(e).value);
        EXPECT_EQ(TmRegistry.get<TmImportId>(e).value, -1);
        const TmEvaluationComponent& evaluation = TmRegistry.get<TmEvaluationComponent>(e);
        EXPECT_EQ(evaluation.status, TmStatus::kIgnored);
        EXPECT_EQ(evaluation.dirty, TmDirty::kAny);
        EXPECT_EQ(evaluation.frame, 2147483647);
        for (const char* base : {"tumbraId", "version", "enabled", "export", "startState"})
            EXPECT_NE(block(e).findProperty(base), nullptr) << base;
        EXPECT_EQ(block(e).getInteger("startState"), -1);
        EXPECT_EQ(object.compute(e, block(e).findProperty("startState"), &host),
                  TmStatus::kIgnored);
        EXPECT_EQ(block(e).getInteger("startState"), -1);
        EXPECT_EQ(object.preDestructor(e), TmStatus::kIgnored);
    }
    // Possible members carry their caches, empty.
    const entity hip = archetypes().get(TmArchetype::kMarker)->create("hip");
    EXPECT_EQ(TmRegistry.get<TmSceneComponent>(hip).entity, Tumbra::ecs::null);
    EXPECT_EQ(TmRegistry.get<TmGroupComponent>(hip).entity, Tumbra::ecs::null);
    EXPECT_TRUE(TmRegistry.get<TmMembersChangedComponent>(slot(TmDefault::kScene)).value);
}

TEST_F(ArchetypeObjects, TheRegistryAnswersExactBitsAndRefusesASecondObject) {
    EXPECT_EQ(archetypes().get(static_cast<TmArchetype>(1024)), nullptr);
    EXPECT_EQ(archetypes().get(TmArchetype::kAnyClip), nullptr);
    const TmArchetypeBase* marker = archetypes().get(TmArchetype::kMarker);
    EXPECT_THROW(
        archetypes().add(TmArchetype::kMarker, new Tumbra::TmArchetypeOf<TmArchetype::kMarker>()),
        std::logic_error);
    EXPECT_EQ(archetypes().get(TmArchetype::kMarker), marker);
}

/// An archetype whose schema file the resource group lacks.
class Unschemed final : public Tumbra::TmArchetypeOf<TmArchetype::kMarker> {
public:
    const char* getDefinition() const override { return "tmNothing.json"; }
};

TEST_F(ArchetypeObjects, ABlockThatCannotBeBuiltLeavesNoEntity) {
    const std::size_t alive = TmRegistry.alive();
    try {
        Unschemed().create("hip");
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Failed to install tmNothing.json");
    }
    EXPECT_EQ(TmRegistry.alive(), alive);
    EXPECT_NE(records().find("[warning] Failed to install tmNothing.json"), std::string::npos)
        << records();
}

TEST_F(ArchetypeObjects, EnabledInUiFlagsEveryContainerOnAChange) {
    const entity hip = Scene::create(TmArchetype::kMarker, "hip", Tumbra::ecs::null);
    const entity group = Scene::create(TmArchetype::kGroup, "group", Tumbra::ecs::null);
    const entity scene = slot(TmDefault::kScene);
    std::vector<entity> flagged;
    struct Log {
        std::vector<entity>* flagged;
        void onUpdate(Tumbra::ecs::registry&, entity e) { flagged->push_back(e); }
    } log{&flagged};
    TmRegistry.on_update<TmMembersChangedComponent>().connect<&Log::onUpdate>(log);

    EXPECT_TRUE(Tumbra::Common::isEnabledInUi(hip));
    EXPECT_TRUE(flagged.empty());
    block(hip).setBoolean("enabled", false);
    EXPECT_FALSE(Tumbra::Common::isEnabledInUi(hip));
    EXPECT_FALSE(TmRegistry.get<TmUIEnabledComponent>(hip).value);
    EXPECT_EQ(flagged, (std::vector<entity>{group, scene}));
    EXPECT_FALSE(Tumbra::Common::isEnabledInUi(hip));
    EXPECT_EQ(flagged.size(), 2u);
    TmRegistry.on_update<TmMembersChangedComponent>().disconnect<&Log::onUpdate>(log);
}

TEST_F(ArchetypeObjects, TheInputConnectionIsTheFirstValidInput) {
    const entity track = Scene::create(TmArchetype::kSimulationTrack, "track", Tumbra::ecs::null);
    const entity first = Scene::create(TmArchetype::kSimulationClip, "first", Tumbra::ecs::null);
    const entity second = Scene::create(TmArchetype::kSimulationClip, "second", Tumbra::ecs::null);
    EXPECT_EQ(Tumbra::Common::getInputConnection(track, "inputStart"), Tumbra::ecs::null);
    EXPECT_EQ(Tumbra::Common::getInputConnection(track, "missing"), Tumbra::ecs::null);
    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(first, track));
    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(second, track));
    EXPECT_EQ(Tumbra::Common::getInputConnection(track, "inputStart"), first);
    EXPECT_EQ(TmStatus::kSuccess, Scene::unassign(first, track));
    EXPECT_EQ(Tumbra::Common::getInputConnection(track, "inputStart"), second);
}

/// An archetype object under a bit that no archetype uses; it records the
/// property events it hears.
class Recorder final : public Tumbra::TmArchetypeOf<TmArchetype::kGlobalTime> {
public:
    explicit Recorder(std::vector<std::string>* heard) : heard_(heard) {}
    TmArchetype getArchetype() const override { return kBit; }
    void onPropertyChanged(TmPropertyChangedEvent event) const override {
        heard_->push_back("changed " + event.property);
    }
    void onPropertyConnected(TmPropertyConnectedEvent event) const override {
        heard_->push_back("connected " + event.property);
    }
    void onPropertyDisconnected(TmPropertyDisconnectedEvent event) const override {
        heard_->push_back("disconnected " + event.property);
    }

    static constexpr TmArchetype kBit = static_cast<TmArchetype>(1024);

private:
    std::vector<std::string>* heard_;
};

TEST_F(ArchetypeObjects, PropertyEventsReachTheEntitysArchetypeObject) {
    std::vector<std::string> heard;
    archetypes().add(Recorder::kBit, new Recorder(&heard));
    const entity mine = Scene::create(Recorder::kBit, "mine", Tumbra::ecs::null);
    ASSERT_NE(mine, Tumbra::ecs::null);
    const entity time = slot(TmDefault::kTime);
    block(mine).setTime("currentTime", 2.0);
    EXPECT_EQ(TmStatus::kSuccess, Scene::connect(time, "currentTime", mine, "currentTime"));
    EXPECT_EQ(TmStatus::kSuccess, Scene::disconnect(time, "currentTime", mine, "currentTime"));
    // Events of entities of other archetypes do not reach it.
    block(time).setTime("currentTime", 1.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"changed currentTime", "connected currentTime",
                                               "disconnected currentTime"}));
}

}  // namespace
