#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/api/scene.h"
#include "scene/entities/name_cache.h"
#include "scene/entities/scene_fixture.h"

namespace {

using Tumbra::ecs::entity;

using SceneExports = SceneFixture;

TEST_F(SceneExports, ForwardToTheScene) {
    const entity solver = TmSceneCreate(TmArchetype::kSolver, "rSolver", Tumbra::ecs::null);
    const entity hip = TmSceneCreate(TmArchetype::kMarker, "hip", Tumbra::ecs::null);
    EXPECT_EQ(TmSceneAssign(hip, solver), TmStatus::kSuccess);
    EXPECT_EQ(TmSceneGetScenes(hip), std::vector<entity>{solver});
    EXPECT_TRUE(TmSceneIsMemberOf(hip, solver));
    EXPECT_EQ(TmSceneFindMembers(solver, TmArchetype::kMarker, false), std::vector<entity>{hip});
    EXPECT_EQ(TmSceneFindMemberOf(hip, TmArchetype::kAny), std::vector<entity>{solver});
    EXPECT_EQ(TmSceneLs(TmArchetype::kAny, false), (std::vector<entity>{hip, solver}));
    EXPECT_EQ(TmSceneGetIncoming(solver, "inputStart").size(), 14u);
    EXPECT_EQ(TmSceneUnassign(hip, solver), TmStatus::kSuccess);
    EXPECT_EQ(TmSceneSetName(hip, "spine"), TmStatus::kSuccess);
    EXPECT_EQ(TmSceneFindByName("spine", TmArchetype::kMarker), hip);
    EXPECT_EQ(TmSceneGetName(hip), "spine");
    EXPECT_EQ(TmSceneGetPath(hip), "/spine");
    EXPECT_EQ(TmSceneGetShortestPath(hip), "");
    EXPECT_EQ(TmSceneGetDefault(TmDefault::kScene), TmGetCurrentScene());
    EXPECT_EQ(TmSetCurrentScene(solver), TmStatus::kSuccess);
    EXPECT_EQ(TmGetCurrentScene(), solver);
    EXPECT_TRUE(TmSceneIsDefault(TmSceneGetDefault(TmDefault::kTime)));
    EXPECT_TRUE(TmSceneIsInternal(TmSceneGetDefault(TmDefault::kTime)));
    EXPECT_EQ(TmSceneSetInternal(hip, false), TmStatus::kIgnored);
    EXPECT_EQ(TmGetArchetype(hip), TmArchetype::kMarker);
    EXPECT_EQ(TmGetArchetypeName(hip), "tmMarker");
    EXPECT_TRUE(TmIsArchetype(hip, TmArchetype::kRigidBody));
    EXPECT_FALSE(TmIsArchetype(Tumbra::ecs::null, TmArchetype::kAny));
}

TEST_F(SceneExports, BadInputAnswersItsStatusAndChangesNothing) {
    const entity hip = TmSceneCreate(TmArchetype::kMarker, "hip", Tumbra::ecs::null);
    const entity gone = TmSceneCreate(TmArchetype::kMarker, "gone", Tumbra::ecs::null);
    TmRegistry.destroy(gone);
    const std::size_t alive = TmRegistry.alive();
    const std::size_t edges = TmGlobals->get<TmDependencyGraph>().edge_count();
    const entity scene = TmSceneGetDefault(TmDefault::kScene);

    EXPECT_EQ(TmSceneCreate(static_cast<TmArchetype>(0x100000), "ghost", Tumbra::ecs::null),
              Tumbra::ecs::null);
    EXPECT_EQ(TmSceneConnect(gone, "startState", scene, "inputStart"), TmStatus::kFailure);
    EXPECT_EQ(TmSceneConnect(hip, "nothing", scene, "inputStart"), TmStatus::kFailure);
    EXPECT_EQ(TmSceneConnect(hip, "startState", scene, "nothing"), TmStatus::kFailure);
    EXPECT_EQ(TmSceneConnect(hip, "startState", scene, "currentTime"),
              TmStatus::kFailure);  // Integer into Time
    EXPECT_EQ(TmSceneDisconnect(gone, "startState", scene, "inputStart"), TmStatus::kFailure);
    EXPECT_EQ(TmSceneAssign(gone, scene), TmStatus::kSuccess);  // whatever the connection reported
    EXPECT_EQ(TmSceneUnassign(hip, TmSceneGetDefault(TmDefault::kInstrument)), TmStatus::kFailure);
    EXPECT_TRUE(TmSceneGetScenes(gone).empty());
    EXPECT_TRUE(TmSceneFindMembers(gone, TmArchetype::kAny, false).empty());
    EXPECT_TRUE(TmSceneGetIncoming(hip, "nothing").empty());
    EXPECT_EQ(TmSceneGetName(gone), "<Missing TmNameComponent>");
    EXPECT_EQ(TmSceneGetPath(gone), "<Missing TmNameComponent>");
    EXPECT_EQ(TmSceneGetShortestPath(Tumbra::ecs::null), "<Missing TmNameComponent>");
    EXPECT_THROW((void)TmSceneSetName(gone, "again"), std::logic_error);
    EXPECT_THROW(TmSceneGetDefault(static_cast<TmDefault>(9)), std::out_of_range);

    EXPECT_EQ(TmRegistry.alive(), alive);
    EXPECT_EQ(TmGlobals->get<TmDependencyGraph>().edge_count(), edges);
    EXPECT_FALSE(Tumbra::Scene::nameCache().exists(std::string("again")));
    EXPECT_EQ(TmSceneFindMembers(scene, TmArchetype::kMarker, false), std::vector<entity>{});
}

}  // namespace
