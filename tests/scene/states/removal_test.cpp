#include <gtest/gtest.h>

#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "scene/entities/defaults.h"
#include "scene/selection/selection_set.h"
#include "scene/states/entity_state.h"
#include "scene/states/removal.h"
#include "scene/states/states_fixture.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

class SceneRemoval : public StatesFixture {};

TEST_F(SceneRemoval, RemovingADefaultIsIgnoredAndKeepsItSelected) {
    const entity camera = slot(TmDefault::kPerspectiveCamera);
    EXPECT_EQ(TmStatus::kSuccess, Scene::select(camera, false));
    EXPECT_EQ(Scene::remove(camera), TmStatus::kIgnored);
    EXPECT_TRUE(logged("Failed to remove '" + number(camera) + "' -> kIgnored"));
    EXPECT_EQ(Scene::getSelection(), std::vector<entity>{camera});
    EXPECT_TRUE(Scene::valid(camera));
}

TEST_F(SceneRemoval, RemoveTwiceThenUnremoveTwice) {
    EXPECT_EQ(Scene::unremove(marker), TmStatus::kIgnored);
    EXPECT_EQ(Scene::remove(marker), TmStatus::kSuccess);
    EXPECT_TRUE(logged("Removed '" + number(marker) + "'"));
    EXPECT_EQ(Scene::remove(marker), TmStatus::kIgnored);
    EXPECT_TRUE(logged("Failed to remove '" + number(marker) + "' -> kIgnored"));
    EXPECT_EQ(Scene::unremove(marker), TmStatus::kSuccess);
    EXPECT_EQ(Scene::unremove(marker), TmStatus::kIgnored);
}

TEST_F(SceneRemoval, ARemovedMarkerIsInvalidDeselectedAndItsSolverFlagged) {
    EXPECT_EQ(TmStatus::kSuccess, Scene::select(marker, false));
    ASSERT_EQ(Scene::remove(marker), TmStatus::kSuccess);
    EXPECT_FALSE(Scene::valid(marker));
    EXPECT_TRUE(Scene::isRemoved(marker));
    EXPECT_TRUE(Scene::getSelection().empty());
    EXPECT_EQ(Scene::getSelectionState(marker), TmSelectionState::kUnselected);
    EXPECT_TRUE(TmRegistry.get<TmMembersChangedComponent>(solver).value);
    EXPECT_TRUE(Scene::findMembers(solver, TmArchetype::kMarker).empty());
    EXPECT_TRUE(Scene::ls(TmArchetype::kMarker).empty());

    EXPECT_EQ(Scene::unremove(marker), TmStatus::kSuccess);
    EXPECT_TRUE(Scene::valid(marker));
    EXPECT_TRUE(Scene::getSelection().empty());
    EXPECT_EQ(Scene::findMembers(solver, TmArchetype::kMarker), std::vector<entity>{marker});
}

std::vector<std::uint64_t> gRemovedNodes;
void onRemovedUnremoved(TmRemovedUnremovedEvent& event) {
    gRemovedNodes.push_back(event.node);
}

TEST_F(SceneRemoval, BothGraphNodesAreAnnouncedAtTheNextFrame) {
    TmOn<TmRemovedUnremovedEvent>().connect<&onRemovedUnremoved>();
    EXPECT_EQ(TmStatus::kSuccess, Scene::remove(marker));
    EXPECT_TRUE(gRemovedNodes.empty());
    TmGlobals->get<TmDependencyGraph>().pollEvents();
    TmGlobals->get<TmSceneGraph>().pollEvents();
    const std::vector<std::uint64_t> expected{block(marker).findProperty("startState")->node,
                                              node(marker)};
    EXPECT_EQ(gRemovedNodes, expected);
}

}  // namespace
