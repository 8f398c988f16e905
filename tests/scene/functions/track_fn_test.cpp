#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"
#include "scene/functions/track_fn.h"
#include "scene/states/entity_state.h"
#include "scene/states/removal.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

using TrackFunctions = SceneFixture;

TEST_F(TrackFunctions, ClipsPlayFromTheirStartAndAfterTheirEndOnlyOnALoopingTrack) {
    const entity track = Scene::create(TmArchetype::kAnimationTrack, "track", Tumbra::ecs::null);
    const entity clip = Scene::create(TmArchetype::kAnimationClip, "clip", Tumbra::ecs::null);
    const entity simulation =
        Scene::create(TmArchetype::kSimulationClip, "notes", Tumbra::ecs::null);
    ASSERT_EQ(Scene::assign(clip, track), TmStatus::kSuccess);
    ASSERT_EQ(Scene::assign(simulation, track), TmStatus::kSuccess);
    block(clip).setInteger("start", 10);
    block(clip).setInteger("end", 20);
    block(simulation).setInteger("start", 100);
    block(simulation).setInteger("end", 200);
    struct Row {
        short loopMode;
        double t;
        std::vector<entity> listed;
    };
    const Row rows[] = {
        {0, 9.5, {}},
        {0, 10, {clip}},
        {0, 20, {clip}},
        {0, 21, {}},
        {1, 21, {clip}},
        {2, 21, {clip}},
        {3, 1000, {clip, simulation}},
        {0, 150, {simulation}},
    };
    for (const Row& row : rows) {
        block(track).setEnum("loopMode", row.loopMode);
        EXPECT_EQ(TmTrackFn(track).ls(row.t), row.listed)
            << "loop mode " << row.loopMode << " at " << row.t;
    }
    // Muted, disabled or removed clips never play.
    block(track).setEnum("loopMode", 3);
    block(clip).setBoolean("mute", true);
    EXPECT_EQ(TmTrackFn(track).ls(15), std::vector<entity>{});
    block(clip).setBoolean("mute", false);
    ASSERT_EQ(Scene::setEnabled(clip, false), TmStatus::kSuccess);
    EXPECT_EQ(TmTrackFn(track).ls(15), std::vector<entity>{});
    ASSERT_EQ(Scene::setEnabled(clip, true), TmStatus::kSuccess);
    ASSERT_EQ(Scene::remove(clip), TmStatus::kSuccess);
    EXPECT_EQ(TmTrackFn(track).ls(150), std::vector<entity>{simulation});
}

}  // namespace
