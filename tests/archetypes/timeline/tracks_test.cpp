#include <gtest/gtest.h>

#include "core/components/color_component.h"
#include "core/components/track_component.h"
#include "core/context/application_state.h"
#include "scene/entities/create.h"
#include "scene/entities/names.h"
#include "scene/entities/scene_fixture.h"
#include "scene/evaluation/compute.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;

using Tracks = SceneFixture;

TEST_F(Tracks, TheSettingsComeFromTheirPropertiesAndRecordDrivesMonitor) {
    for (const TmArchetype kind : {TmArchetype::kAnimationTrack, TmArchetype::kSimulationTrack}) {
        const entity track = Scene::create(kind, "track", Tumbra::ecs::null);
        SCOPED_TRACE(Scene::getName(track));
        const TmTrackComponent& settings = TmRegistry.get<TmTrackComponent>(track);
        EXPECT_TRUE(settings.monitor);
        EXPECT_FALSE(block(track).getBoolean("monitor") || block(track).getBoolean("record"));
        block(track).setInteger("index", 3);
        block(track).setBoolean("mute", true);
        block(track).setBoolean("monitor", true);  // not read
        block(track).setEnum("loopMode", 1);
        block(track).setColor("color", TmColor(0.1f, 0.2f, 0.3f));
        block(track).setScalar("height", 50.0);
        if (kind == TmArchetype::kAnimationTrack) block(track).setEnum("interpolation", 0);
        EXPECT_EQ(block(track).getInteger("startState"), 0);
        EXPECT_FALSE(settings.monitor);
        EXPECT_TRUE(settings.muted);
        EXPECT_FALSE(settings.soloed);
        EXPECT_EQ(settings.index, 3);
        EXPECT_EQ(settings.loopMode, TmTrackComponent::LoopMode::kRepeat);
        EXPECT_EQ(settings.interpolation, TmTrackComponent::Interpolation::kLinear);
        EXPECT_EQ(settings.uiHeight, 35);
        EXPECT_EQ(TmRegistry.get<TmColorComponent>(track).value, TmColor(0.1f, 0.2f, 0.3f));
    }
}

TEST_F(Tracks, ADisabledAnimationTrackOrClipKeepsEverything) {
    const entity track = Scene::create(TmArchetype::kAnimationTrack, "track", Tumbra::ecs::null);
    const entity clip = Scene::create(TmArchetype::kAnimationClip, "clip", Tumbra::ecs::null);
    for (const entity e : {track, clip}) {
        block(e).setBoolean("enabled", false);
        block(e).setColor("color", TmColor(1.0f, 0.0f, 0.0f));
    }
    block(track).setBoolean("solo", true);
    block(track).setInteger("index", 7);
    EXPECT_EQ(Scene::compute(track, "startState"), TmStatus::kSuccess);
    EXPECT_EQ(Scene::compute(clip, "startState"), TmStatus::kSuccess);
    const TmTrackComponent& settings = TmRegistry.get<TmTrackComponent>(track);
    EXPECT_FALSE(settings.soloed);
    EXPECT_EQ(settings.index, 0);
    EXPECT_TRUE(settings.monitor);
    for (const entity e : {track, clip}) {
        EXPECT_EQ(block(e).getInteger("startState", 99), -1);
        EXPECT_EQ(TmRegistry.get<TmColorComponent>(e).value, TmColor(0.5f, 0.5f, 0.5f, 1.0f));
    }
    // Enabled again, both refresh.
    for (const entity e : {track, clip}) block(e).setBoolean("enabled", true);
    EXPECT_EQ(Scene::compute(track, "startState"), TmStatus::kSuccess);
    EXPECT_EQ(Scene::compute(clip, "startState"), TmStatus::kSuccess);
    EXPECT_TRUE(settings.soloed);
    EXPECT_EQ(TmRegistry.get<TmColorComponent>(clip).value, TmColor(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Scene::compute(clip, "color"), TmStatus::kIgnored);
}

TEST_F(Tracks, TheGlobalTimeAnswersEveryPropertyAndWritesOnlyTheCurrentTime) {
    const entity time = slot(TmDefault::kTime);
    TmGlobals->get<TmApplicationStateComponent>().currentTime = 2.5;
    EXPECT_EQ(Scene::compute(time, "startState"), TmStatus::kSuccess);
    EXPECT_EQ(block(time).getInteger("startState", 99), -1);
    EXPECT_EQ(Scene::compute(time, "currentTime"), TmStatus::kSuccess);
    EXPECT_EQ(block(time).getTime("currentTime"), 2.5);
}

}  // namespace
