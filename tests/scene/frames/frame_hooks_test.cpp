#include <gtest/gtest.h>

#include "core/context/application_state.h"
#include "core/context/context_state.h"
#include "scene/entities/current_scene.h"
#include "scene/transforms/recorded_scene.h"

namespace {

using namespace Tumbra;

/// The default host's frame hooks over a current solver of 20 samples.
class SceneFrameHooks : public RecordedScene {
protected:
    void SetUp() override {
        RecordedScene::SetUp();
        EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentScene(solver));
        for (std::size_t i = 0; i != 20; ++i) {
            record(simulation(), i, hip, at(i));
            record(output(), i, hip, at(i));
        }
    }

    const TmApplicationStateComponent& app() const {
        return TmGlobals->get<TmApplicationStateComponent>();
    }
    double timeEntitysTime() { return block(slot(TmDefault::kTime)).getTime("currentTime"); }
};

TEST_F(SceneFrameHooks, AFrameMovesTheTimeEntityAndTheCurrentScenesIndex) {
    EXPECT_EQ(host.getPlaybackRate(), 24);
    host.setAbsoluteFrame(12);
    EXPECT_EQ(host.getAbsoluteFrame(), 12);
    EXPECT_EQ(host.getAbsoluteTime(), 0.5);
    EXPECT_EQ(app().currentTime, 0.5);
    EXPECT_EQ(timeEntitysTime(), 0.5);
    EXPECT_EQ(time().currentIndex, 12);
    EXPECT_EQ(simulation().currentIndex, 12u);
    EXPECT_EQ(output().currentIndex, 12u);

    host.setRelativeFrame(-1);
    EXPECT_EQ(host.getAbsoluteFrame(), 200);
    EXPECT_EQ(app().previousFrame, 12);
    EXPECT_EQ(time().currentIndex, 20);  // one past the last sample
    EXPECT_EQ(simulation().currentIndex, 19u);

    EXPECT_EQ(TmStatus::kSuccess, host.setPlaybackRange(10, 50, 0, 100));
    host.setRelativeFrame(5);
    EXPECT_EQ(host.getAbsoluteFrame(), 15);
    EXPECT_EQ(host.getRelativeFrame(), 5);
    EXPECT_EQ(time().currentIndex, 5);
    EXPECT_EQ(timeEntitysTime(), 15.0 / 24.0);

    EXPECT_EQ(host.setPlaybackRate(30), TmStatus::kSuccess);
    EXPECT_EQ(host.getPlaybackRate(), 30);
    EXPECT_EQ(host.getAbsoluteTime(), 0.5);
}

TEST_F(SceneFrameHooks, AFrameBeforeThePlaybackRangeReadsPastTheEnd) {
    EXPECT_EQ(TmStatus::kSuccess, host.setPlaybackRange(10, 50, 0, 100));
    host.setAbsoluteFrame(3);
    EXPECT_EQ(time().currentIndex, 20);
    EXPECT_EQ(simulation().currentIndex, 19u);
}

TEST_F(SceneFrameHooks, LiveModeLeavesTheIndexAlone) {
    host.setAbsoluteFrame(4);
    EXPECT_EQ(TmStatus::kSuccess, Scene::setMode(TmMode::kLiveMode));
    host.setAbsoluteFrame(12);
    EXPECT_EQ(app().currentFrame, 12);
    EXPECT_EQ(timeEntitysTime(), 0.5);
    EXPECT_EQ(time().currentIndex, 4);
    EXPECT_EQ(simulation().currentIndex, 4u);
}

}  // namespace
