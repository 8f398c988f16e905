#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/api/lifecycle.h"
#include "core/api/scene.h"
#include "core/context/registry.h"
#include "core/logging/logging_capture.h"

namespace {

using Tumbra::ecs::entity;

using SceneStartUp = LoggingCapture;

TEST_F(SceneStartUp, TmInitMakesTheDefaultEntitiesInOrder) {
    ASSERT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kSuccess);
    const std::vector<std::pair<TmDefault, std::string>> defaults = {
        {TmDefault::kTime, "defaultTime"},
        {TmDefault::kSimulationTrack, "defaultSimulationTrack"},
        {TmDefault::kSimulationClip, "defaultSimulationClip"},
        {TmDefault::kInstrument, "defaultInstrument"},
        {TmDefault::kAnimationTrack, "defaultAnimationTrack"},
        {TmDefault::kAnimationClip, "defaultAnimationClip"},
        {TmDefault::kPerspectiveCamera, "persp"},
        {TmDefault::kLeftCamera, "left"},
        {TmDefault::kTopCamera, "top"},
        {TmDefault::kFrontCamera, "front"},
        {TmDefault::kViewport1, "defaultViewport1"},
        {TmDefault::kViewport2, "defaultViewport2"},
        {TmDefault::kViewport3, "defaultViewport3"},
        {TmDefault::kViewport4, "defaultViewport4"},
        {TmDefault::kScene, "defaultScene"},
    };
    EXPECT_EQ(Tumbra::ecs::to_integral(TmSceneGetDefault(TmDefault::kTime)), 1048576u);
    const entity scene = TmSceneGetDefault(TmDefault::kScene);
    EXPECT_EQ(TmGetCurrentScene(), scene);
    std::uint32_t index = 0;
    for (const auto& [slot, name] : defaults) {
        const entity e = TmSceneGetDefault(slot);
        EXPECT_EQ(TmSceneGetName(e), name);
        EXPECT_EQ(Tumbra::ecs::to_index(e), index++) << name;
        const bool member = slot != TmDefault::kTime && slot != TmDefault::kScene;
        EXPECT_EQ(TmSceneGetScenes(e), member ? std::vector<entity>{scene} : std::vector<entity>{})
            << name;
    }
    EXPECT_EQ(TmSceneFindMembers(scene, TmArchetype::kAny, false).size(), defaults.size() - 2);
    // Start-up logs nothing at warning level or above.
    EXPECT_EQ(records().find("[warning]"), std::string::npos) << records();
    EXPECT_EQ(TmStatus::kSuccess, TmDestroy());
}

}  // namespace
