#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "scene/connections/connections.h"
#include "scene/entities/create.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/name_cache.h"
#include "scene/entities/names.h"
#include "scene/entities/scene_fixture.h"
#include "scene/graph/scene_graph.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

using SceneCreate = SceneFixture;

TEST_F(SceneCreate, AnUnknownArchetypeMakesNothing) {
    const std::size_t alive = TmRegistry.alive();
    EXPECT_EQ(Scene::create(static_cast<TmArchetype>(1024), "ghost", Tumbra::ecs::null),
              Tumbra::ecs::null);
    EXPECT_EQ(warnings.str(), "Unknown archetype '1024'\n");
    EXPECT_EQ(TmRegistry.alive(), alive);
    EXPECT_FALSE(Scene::nameCache().exists(std::string("ghost")));
}

TEST_F(SceneCreate, GivesTheEntityItsNodeEdgesAndName) {
    const entity hip = Scene::create(TmArchetype::kMarker, "hip", slot(TmDefault::kScene));
    ASSERT_NE(hip, Tumbra::ecs::null);
    EXPECT_EQ(Scene::nameCache().at(hip), "hip");
    // The parent argument has no effect: the marker joins no solver.
    EXPECT_TRUE(Scene::getScenes(hip).empty());

    const auto& sceneGraph = TmGlobals->get<TmSceneGraph>();
    const std::uint64_t node = TmRegistry.get<std::uint64_t>(hip);
    EXPECT_EQ(sceneGraph.get_vertex(node).entity, hip);
    EXPECT_EQ(sceneGraph.get_vertex(node).property, block(hip).findProperty("inputMatrix"));
    const entity camera = Scene::create(TmArchetype::kCamera, "cam", Tumbra::ecs::null);
    EXPECT_EQ(sceneGraph.get_vertex(TmRegistry.get<std::uint64_t>(camera)).property, nullptr);

    // The schema's "affects" lists become edges inside the entity.
    EXPECT_TRUE(connected(hip, "enabled", hip, "startState"));
    EXPECT_TRUE(connected(hip, "export", hip, "startState"));
    EXPECT_FALSE(connected(hip, "startState", hip, "enabled"));
}

TEST_F(SceneCreate, ClipsAndSolversFollowTheTime) {
    const entity time = slot(TmDefault::kTime);
    const entity clip = Scene::create(TmArchetype::kSimulationClip, "clip", Tumbra::ecs::null);
    const entity track = Scene::create(TmArchetype::kAnimationTrack, "track", Tumbra::ecs::null);
    EXPECT_TRUE(connected(time, "currentTime", clip, "currentTime"));
    EXPECT_EQ(Scene::getInputConnection(clip, "currentTime"), time);
    EXPECT_EQ(Scene::getInputConnection(track, "inputStart"), Tumbra::ecs::null);
    EXPECT_EQ(Scene::getInputConnection(track, "startState"), track);  // its own "enabled"
    EXPECT_EQ(Scene::getInputConnection(track, "missing"), Tumbra::ecs::null);
}

}  // namespace
