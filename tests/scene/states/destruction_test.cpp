#include <gtest/gtest.h>

#include "core/components/parent_component.h"
#include "core/components/root_component.h"
#include "core/components/time_component.h"
#include "core/context/selection_state.h"
#include "core/events/events.h"
#include "core/events/scene_events.h"
#include "scene/connections/connections.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/defaults.h"
#include "scene/entities/names.h"
#include "scene/selection/selection_set.h"
#include "scene/states/destruction.h"
#include "scene/states/entity_state.h"
#include "scene/states/states_fixture.h"
#include "scene/states/tags.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

class SceneDestruction : public StatesFixture {
protected:
    /// Puts the solver at a simulation frame.
    void atFrame(std::int32_t frame) {
        TmRegistry.get<TmTimeComponent>(solver).simulationFrame = frame;
    }
};

std::vector<entity> gAboutToGo;
bool gAliveWhenAnnounced = false;
void onAboutToBeDestroyed(TmAboutToBeDestroyedEvent& event) {
    gAboutToGo.push_back(event.entity);
    gAliveWhenAnnounced = TmRegistry.valid(event.entity) && Scene::valid(event.entity);
}

TEST_F(SceneDestruction, DestroyRefusesTheDeadAndTheDefaults) {
    const entity dead = make(TmArchetype::kMarker, "gone");
    EXPECT_EQ(TmStatus::kSuccess, Scene::destroyNow(dead));
    EXPECT_EQ(Scene::destroy(dead), TmStatus::kFailure);
    EXPECT_EQ(Scene::destroy(slot(TmDefault::kAnimationClip)), TmStatus::kIgnored);
    EXPECT_TRUE(TmRegistry.valid(slot(TmDefault::kAnimationClip)));
}

TEST_F(SceneDestruction, DestroyNowOfADefaultAnnouncesAndIsIgnored) {
    TmOn<TmAboutToBeDestroyedEvent>().connect<&onAboutToBeDestroyed>();
    const entity time = slot(TmDefault::kTime);
    EXPECT_EQ(Scene::destroyNow(time), TmStatus::kIgnored);
    EXPECT_EQ(gAboutToGo, std::vector<entity>{time});
    EXPECT_TRUE(Scene::valid(time));
}

TEST_F(SceneDestruction, DestroyNowAnnouncesFirstAndFreesTheName) {
    TmOn<TmAboutToBeDestroyedEvent>().connect<&onAboutToBeDestroyed>();
    EXPECT_EQ(Scene::destroyNow(marker), TmStatus::kSuccess);
    EXPECT_EQ(gAboutToGo, std::vector<entity>{marker});
    EXPECT_TRUE(gAliveWhenAnnounced);
    EXPECT_TRUE(logged("Destroying '" + number(marker) + "'"));
    EXPECT_FALSE(TmRegistry.valid(marker));
    EXPECT_EQ(Scene::findByName("hip", TmArchetype::kAny), Tumbra::ecs::null);
    const entity again = make(TmArchetype::kMarker, "hip");
    EXPECT_EQ(Scene::getName(again), "hip");
    EXPECT_EQ(Scene::findByName("hip", TmArchetype::kMarker), again);
}

TEST_F(SceneDestruction, AMemberOfASolverAtFrameZeroIsDestroyedLater) {
    atFrame(0);
    EXPECT_EQ(TmStatus::kSuccess, Scene::select(marker, false));
    EXPECT_EQ(Scene::destroy(marker), TmStatus::kSuccess);
    EXPECT_TRUE(TmRegistry.valid(marker));
    EXPECT_TRUE(TmRegistry.all_of<TmDestroyComponent>(marker));
    EXPECT_TRUE(Scene::isRemoved(marker));
    EXPECT_TRUE(Scene::getSelection().empty());
    EXPECT_TRUE(logged("Destroying '" + number(marker) + "' later"));
    EXPECT_TRUE(logged("Removed '" + number(marker) + "'"));
}

TEST_F(SceneDestruction, GoesAtOnceOffFrameZeroAndForTracksAndClipsAlways) {
    struct Case {
        std::int32_t frame;
        TmArchetype archetype;
    };
    for (const Case& c :
         {Case{3, TmArchetype::kMarker}, Case{0, TmArchetype::kSimulationClip},
          Case{0, TmArchetype::kAnimationClip}, Case{0, TmArchetype::kAnimationTrack}}) {
        SCOPED_TRACE(static_cast<int>(c.archetype));
        atFrame(c.frame);
        const entity member = make(c.archetype, "member");
        EXPECT_EQ(TmStatus::kSuccess, Scene::assign(member, solver));
        EXPECT_EQ(Scene::destroy(member), TmStatus::kSuccess);
        EXPECT_FALSE(TmRegistry.valid(member));
    }
}

TEST_F(SceneDestruction, DestroyLaterOfADefaultTagsItAndItsRemovalIsIgnored) {
    const entity track = slot(TmDefault::kSimulationTrack);
    EXPECT_EQ(Scene::destroyLater(track), TmStatus::kIgnored);
    EXPECT_TRUE(TmRegistry.all_of<TmDestroyComponent>(track));
    EXPECT_FALSE(Scene::isRemoved(track));
}

TEST_F(SceneDestruction, ADestroyedParentLeavesNoChildLinkOrAncestorInTheSelection) {
    const entity root = make(TmArchetype::kMarker, "root");
    const entity child = make(TmArchetype::kMarker, "child");
    parent(child, root);
    parent(marker, child);
    TmRegistry.get<TmParentComponent>(marker).entity = child;
    TmRegistry.get<TmRootComponent>(child).entity = root;
    TmRegistry.get<TmRootComponent>(marker).entity = child;
    EXPECT_EQ(TmStatus::kSuccess, Scene::select(marker, false));
    ASSERT_EQ(Scene::getSelectionState(child), TmSelectionState::kActiveChild);
    TmGlobals->get<TmSelection>().pressed = child;

    ASSERT_EQ(Scene::destroyNow(child), TmStatus::kSuccess);
    const TmSceneGraph& graph = TmGlobals->get<TmSceneGraph>();
    EXPECT_EQ(graph.getParent(node(marker)), 0u);
    EXPECT_TRUE(graph.getOutgoing(node(root)).empty());
    EXPECT_EQ(TmRegistry.get<TmParentComponent>(marker).entity, Tumbra::ecs::null);
    EXPECT_EQ(TmRegistry.get<TmRootComponent>(marker).entity, Tumbra::ecs::null);
    const TmSelection& selection = TmGlobals->get<TmSelection>();
    EXPECT_EQ(selection.activeChildren, std::vector<entity>{root});
    EXPECT_EQ(selection.pressed, Tumbra::ecs::null);
    EXPECT_EQ(Scene::getSelectionState(child), TmSelectionState::kUnselected);
    EXPECT_EQ(Scene::getSelectionState(marker), TmSelectionState::kLead);
}

TEST_F(SceneDestruction, ADestroyedContainerLeavesNoMembershipBehind) {
    const entity group = make(TmArchetype::kGroup, "group");
    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(marker, group));
    ASSERT_EQ(TmRegistry.get<TmGroupComponent>(marker).entity, group);
    TmRegistry.get<TmMembersChangedComponent>(solver).value = false;

    ASSERT_EQ(Scene::destroyNow(group), TmStatus::kSuccess);
    EXPECT_EQ(TmRegistry.get<TmGroupComponent>(marker).entity, Tumbra::ecs::null);
    EXPECT_EQ(Scene::findMemberOf(marker), std::vector<entity>{solver});

    EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentScene(solver));
    ASSERT_EQ(Scene::destroyNow(solver), TmStatus::kSuccess);
    EXPECT_EQ(TmRegistry.get<TmSceneComponent>(marker).entity, Tumbra::ecs::null);
    EXPECT_TRUE(Scene::getScenes(marker).empty());
    EXPECT_FALSE(Scene::isMemberOf(marker, solver));
    EXPECT_EQ(Scene::getCurrentScene(), slot(TmDefault::kScene));
}

TEST_F(SceneDestruction, ADestroyedMemberAndSourceLeavesNoConnection) {
    const entity group = make(TmArchetype::kGroup, "group");
    const entity target = make(TmArchetype::kMarker, "target");
    EXPECT_EQ(TmStatus::kSuccess, Scene::assign(marker, group));
    TmRegistry.get<TmMembersChangedComponent>(group).value = false;
    ASSERT_EQ(Scene::connect(marker, "restMatrix", target, "inputMatrix"), TmStatus::kSuccess);

    ASSERT_EQ(Scene::destroyNow(marker), TmStatus::kSuccess);
    EXPECT_TRUE(Scene::getIncoming(target, "inputMatrix").empty());
    EXPECT_EQ(Scene::getInputConnection(target, "inputMatrix"), Tumbra::ecs::null);
    EXPECT_TRUE(Scene::findMembers(solver, TmArchetype::kMarker).empty());
    EXPECT_TRUE(Scene::findMembers(group).empty());
    EXPECT_TRUE(TmRegistry.get<TmMembersChangedComponent>(solver).value);
    EXPECT_TRUE(TmRegistry.get<TmMembersChangedComponent>(group).value);

    const entity recycled = make(TmArchetype::kMarker, "other");
    ASSERT_EQ(Tumbra::ecs::to_index(recycled), Tumbra::ecs::to_index(marker));
    EXPECT_FALSE(Scene::valid(marker));
    EXPECT_TRUE(Scene::getScenes(recycled).empty());
    EXPECT_TRUE(Scene::getIncoming(target, "inputMatrix").empty());
}

}  // namespace
