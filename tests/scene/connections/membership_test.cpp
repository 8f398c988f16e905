#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/archetype/base_components.h"
#include "scene/connections/connections.h"
#include "scene/connections/member_caches.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/names.h"
#include "scene/entities/scene_fixture.h"
#include "scene/states/destruction.h"
#include "scene/states/removal.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

entity make(TmArchetype archetype, const std::string& name) {
    return Scene::create(archetype, name, Tumbra::ecs::null);
}

/// Counts the update signals of TmMembersChangedComponent per entity.
struct MembersChangedLog {
    MembersChangedLog() {
        TmRegistry.on_update<TmMembersChangedComponent>().connect<&MembersChangedLog::onUpdate>(
            *this);
    }
    ~MembersChangedLog() {
        TmRegistry.on_update<TmMembersChangedComponent>().disconnect<&MembersChangedLog::onUpdate>(
            *this);
    }
    MembersChangedLog(const MembersChangedLog&) = delete;
    MembersChangedLog& operator=(const MembersChangedLog&) = delete;

    void onUpdate(Tumbra::ecs::registry&, entity e) { flagged.push_back(e); }

    std::vector<entity> flagged;
};

class SceneMembership : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        solver = make(TmArchetype::kSolver, "rSolver");
        TmRegistry.get<TmMembersChangedComponent>(solver).value = false;
    }

    entity solver{};
};

TEST_F(SceneMembership, AssignMirrorsTheSolverInTheCacheAndFlagsIt) {
    const entity hip = make(TmArchetype::kMarker, "hip");
    MembersChangedLog changes;
    EXPECT_EQ(Scene::assign(hip, solver), TmStatus::kSuccess);
    EXPECT_EQ(TmRegistry.get<TmSceneComponent>(hip).entity, solver);
    EXPECT_TRUE(TmRegistry.get<TmMembersChangedComponent>(solver).value);
    EXPECT_EQ(Scene::getScenes(hip), std::vector<entity>{solver});
    EXPECT_EQ(Scene::findMemberOf(hip), std::vector<entity>{solver});
    EXPECT_TRUE(Scene::isMemberOf(hip, solver));

    // Assigning again warns that the connection exists, but caches and flags anew.
    TmRegistry.patch<TmSceneComponent>(
        hip, [](TmSceneComponent& scene) { scene.entity = Tumbra::ecs::null; });
    changes.flagged.clear();
    EXPECT_EQ(Scene::assign(hip, solver), TmStatus::kSuccess);
    EXPECT_NE(records().find(">.inputStart already connected"), std::string::npos) << records();
    EXPECT_EQ(TmRegistry.get<TmSceneComponent>(hip).entity, solver);
    EXPECT_EQ(changes.flagged, (std::vector<entity>{solver, solver}));

    changes.flagged.clear();
    EXPECT_EQ(Scene::disconnect(hip, "startState", solver, "inputStart"), TmStatus::kSuccess);
    EXPECT_EQ(TmRegistry.get<TmSceneComponent>(hip).entity, Tumbra::ecs::null);
    EXPECT_EQ(changes.flagged, std::vector<entity>{solver});
    EXPECT_TRUE(Scene::getScenes(hip).empty());
    EXPECT_FALSE(Scene::isMemberOf(hip, solver));
}

TEST_F(SceneMembership, EachContainerKindHasItsCache) {
    const entity hip = make(TmArchetype::kMarker, "hip");
    const entity group = make(TmArchetype::kGroup, "group");
    const entity character = make(TmArchetype::kCharacter, "character");
    const entity note = make(TmArchetype::kNote, "note");
    const entity clip = make(TmArchetype::kSimulationClip, "clip");
    const entity track = make(TmArchetype::kSimulationTrack, "track");
    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(hip, solver));
    TmRegistry.get<TmMembersChangedComponent>(solver).value = false;
    TmRegistry.get<TmMembersChangedComponent>(group).value = false;

    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(hip, group));
    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(hip, character));
    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(note, clip));
    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(clip, track));
    EXPECT_EQ(TmRegistry.get<TmGroupComponent>(hip).entity, group);
    EXPECT_EQ(TmRegistry.get<TmCharacterComponent>(hip).entity, character);
    EXPECT_EQ(TmRegistry.get<TmClipMembershipComponent>(note).entity, clip);
    EXPECT_EQ(TmRegistry.get<TmTrackMembershipComponent>(clip).entity, track);
    // Joining a group flags the group and the member's solver.
    EXPECT_TRUE(TmRegistry.get<TmMembersChangedComponent>(group).value);
    EXPECT_TRUE(TmRegistry.get<TmMembersChangedComponent>(solver).value);
    EXPECT_EQ(Scene::findMemberOf(hip), (std::vector<entity>{solver, group, character}));
    EXPECT_EQ(Scene::findMemberOf(hip, TmArchetype::kGroup | TmArchetype::kCharacter),
              (std::vector<entity>{group, character}));
    EXPECT_EQ(Scene::getScenes(hip), std::vector<entity>{solver});

    TmRegistry.get<TmMembersChangedComponent>(solver).value = false;
    EXPECT_EQ(Scene::unassign(hip, group), TmStatus::kSuccess);
    EXPECT_EQ(TmRegistry.get<TmGroupComponent>(hip).entity, Tumbra::ecs::null);
    EXPECT_TRUE(TmRegistry.get<TmMembersChangedComponent>(solver).value);
    EXPECT_FALSE(Scene::isMemberOf(hip, group));
    EXPECT_EQ(Scene::unassign(clip, track), TmStatus::kSuccess);
    EXPECT_EQ(TmRegistry.get<TmTrackMembershipComponent>(clip).entity, Tumbra::ecs::null);
    EXPECT_TRUE(Scene::findMembers(track).empty());
}

TEST_F(SceneMembership, UnassigningFromAContainerWithoutCacheFails) {
    const entity track = make(TmArchetype::kSimulationTrack, "track");
    const entity instrument = make(TmArchetype::kInstrument, "instrument");
    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(track, instrument));
    EXPECT_EQ(Scene::unassign(track, instrument), TmStatus::kFailure);
    EXPECT_TRUE(Scene::isMemberOf(track, instrument));
    const std::string t = std::to_string(Tumbra::ecs::to_integral(track));
    const std::string i = std::to_string(Tumbra::ecs::to_integral(instrument));
    EXPECT_EQ(warnings.str(),
              "Unrecognised member '/track <" + t +
                  ">' (tmSimulationTrack) failed being removed from '/instrument <" + i +
                  ">' (tmInstrument)\n");
}

TEST_F(SceneMembership, FindMembersInAssignmentOrderWithFilters) {
    const entity a = make(TmArchetype::kMarker, "a");
    const entity b = make(TmArchetype::kPinConstraint, "b");
    const entity c = make(TmArchetype::kMarker, "c");
    for (const entity e : {c, a, b}) EXPECT_EQ(TmStatus::kSuccess, Scene::assign(e, solver));
    TmRegistry.get<TmUIEnabledComponent>(a).value = false;
    TmRegistry.get<TmEnabledComponent>(b).value = false;
    EXPECT_EQ(Scene::findMembers(solver, TmArchetype::kMarker | TmArchetype::kPinConstraint),
              (std::vector<entity>{c, a, b}));
    EXPECT_EQ(Scene::findMembers(solver, TmArchetype::kMarker, true), std::vector<entity>{c});
    EXPECT_EQ(Scene::findMembers(solver, TmArchetype::kMarker).size(), 2u);
    // The defaults came first.
    EXPECT_EQ(Scene::findMembers(solver).size(), 16u);
}

// The lists are kept between queries: each change in between shows in the next.
TEST_F(SceneMembership, FindMembersSeesEveryChangeSinceTheQueryBefore) {
    const entity a = make(TmArchetype::kMarker, "a");
    const entity b = make(TmArchetype::kMarker, "b");
    const auto markers = [&](bool enabledOnly) {
        return Scene::findMembers(solver, TmArchetype::kMarker, enabledOnly);
    };
    EXPECT_TRUE(markers(false).empty());
    EXPECT_EQ(Scene::assign(a, solver), TmStatus::kSuccess);
    EXPECT_EQ(Scene::assign(b, solver), TmStatus::kSuccess);
    EXPECT_EQ(markers(true), (std::vector<entity>{a, b}));
    TmRegistry.get<TmEnabledComponent>(a).value = false;  // written without a signal
    EXPECT_EQ(markers(true), std::vector<entity>{b});
    EXPECT_EQ(markers(false), (std::vector<entity>{a, b}));
    TmRegistry.get<TmEnabledComponent>(a).value = true;
    EXPECT_EQ(Scene::remove(b), TmStatus::kSuccess);
    EXPECT_EQ(markers(false), std::vector<entity>{a});
    EXPECT_EQ(Scene::unremove(b), TmStatus::kSuccess);
    EXPECT_EQ(markers(false), (std::vector<entity>{a, b}));
    EXPECT_EQ(Scene::unassign(a, solver), TmStatus::kSuccess);
    EXPECT_EQ(markers(true), std::vector<entity>{b});
    EXPECT_EQ(Scene::destroyNow(b), TmStatus::kSuccess);
    EXPECT_TRUE(markers(false).empty());
    EXPECT_EQ(Scene::destroyNow(solver), TmStatus::kSuccess);
    EXPECT_TRUE(Scene::findMembers(solver).empty());
}

TEST_F(SceneMembership, LsListsLiveEntitiesNewestFirst) {
    const entity a = make(TmArchetype::kMarker, "a");
    const entity b = make(TmArchetype::kSimulationTrack, "b");
    const entity c = make(TmArchetype::kMarker, "c");
    TmRegistry.get<TmRemovedComponent>(c).value = true;
    const entity d = make(TmArchetype::kMarker, "d");
    EXPECT_EQ(Scene::ls(), (std::vector<entity>{d, b, a, solver}));
    EXPECT_EQ(Scene::ls(TmArchetype::kMarker), (std::vector<entity>{d, a}));
    EXPECT_EQ(Scene::ls(TmArchetype::kSimulationTrack, true),
              (std::vector<entity>{b, slot(TmDefault::kSimulationTrack)}));
    EXPECT_EQ(host.ls(), Scene::ls());
}

TEST_F(SceneMembership, HostHooksCreateConnectAndAssignThroughTheScene) {
    const entity box = host.create(TmArchetype::kMarker, "box", solver);
    EXPECT_EQ(Scene::getName(box), "box");
    EXPECT_TRUE(Scene::getScenes(box).empty());
    EXPECT_EQ(host.assign(box, solver), TmStatus::kSuccess);
    EXPECT_EQ(TmRegistry.get<TmSceneComponent>(box).entity, solver);
    EXPECT_EQ(host.disconnect(box, "startState", solver, "inputStart"), TmStatus::kSuccess);
    EXPECT_EQ(host.connect(box, "startState", solver, "inputStart"), TmStatus::kSuccess);
    EXPECT_EQ(host.connect(box, "startState", solver, "nothing"), TmStatus::kFailure);
    // Read through the host, the marker's start state is computed: its entity.
    EXPECT_EQ(host.getInteger(box, "startState"), static_cast<int>(Tumbra::ecs::to_integral(box)));
}

}  // namespace
