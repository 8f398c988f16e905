#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/api/dot.h"
#include "scene/dot/dot_check.h"
#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"

namespace {

class DefaultSceneDot : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        folder = DotCheck::scratchFolder();
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        SceneFixture::TearDown();
    }

    std::filesystem::path folder;
};

}  // namespace

TEST_F(DefaultSceneDot, DefaultSceneGraphRendersWithItsColours) {
    const auto path = folder / "scene.dot";
    ASSERT_EQ(TmSceneToDot(path, TmGraphType::kSceneGraph), TmStatus::kSuccess);
    DotCheck::expectRenders(path);
    const std::string text = DotCheck::readFile(path);
    for (const char* node : {R"([label="defaultSimulationTrack", fillcolor="#77aacc",)",
                             R"([label="defaultSimulationClip", fillcolor="#88eeee",)",
                             R"([label="defaultAnimationTrack", fillcolor="#66dddd",)",
                             R"([label="defaultAnimationClip", fillcolor="#88eeee",)",
                             R"([label="defaultScene", fillcolor="#bbffaa",)"})
        EXPECT_NE(text.find(node), std::string::npos) << node << "\n" << text;
}

TEST_F(DefaultSceneDot, DependencyGraphOfAFewMarkersRenders) {
    for (const char* name : {"hip", "knee", "ankle"})
        Tumbra::Scene::create(TmArchetype::kMarker, name, {});
    const auto path = folder / "dependencies.dot";
    ASSERT_EQ(TmSceneToDot(path, TmGraphType::kDependencyGraph), TmStatus::kSuccess);
    DotCheck::expectRenders(path);
    const std::string text = DotCheck::readFile(path);
    for (const char* name : {"hip", "knee", "ankle"})
        EXPECT_NE(text.find("\tsubgraph \"cluster_" + std::string(name) + "\" {\n"),
                  std::string::npos)
            << text;
    EXPECT_NE(text.find(" -> "), std::string::npos) << text;
}
