#include <gtest/gtest.h>

#include "core/context/manipulator_state.h"
#include "scene/transforms/buffer_matrices.h"
#include "scene/transforms/recorded_scene.h"

namespace {

using namespace Tumbra;
using Math::Matrix4d;

class SceneBufferMatrices : public RecordedScene {};

TEST_F(SceneBufferMatrices, RestMatrixOfASolverIsItsOwnAndOfAMarkerTheFirstAnimatedFrame) {
    record(animation(), 0, hip, at(1));
    record(animation(), 1, hip, at(2));
    animation().currentIndex = 1;

    TmStatus status = TmStatus::kIgnored;
    EXPECT_EQ(Scene::restMatrix(solver, solver, &status), solverRest);
    EXPECT_EQ(status, TmStatus::kIgnored);
    EXPECT_EQ(&Scene::restMatrix(solver, solver), &TmRegistry.get<TmRestComponent>(solver).matrix);

    EXPECT_EQ(Scene::restMatrix(hip, solver, &status), at(1));
    EXPECT_EQ(status, TmStatus::kSuccess);
    EXPECT_EQ(&Scene::restMatrix(hip, solver), &animation().samples[0].transforms[hip].matrix);
    EXPECT_EQ(records(), "");
}

TEST_F(SceneBufferMatrices, AnimationReadsItsOwnIndexTheOthersTheSampleFrame) {
    for (std::size_t i = 0; i != 4; ++i) {
        record(animation(), i, hip, at(10.0 + i));
        record(simulation(), i, hip, at(20.0 + i));
        record(output(), i, hip, at(30.0 + i));
    }
    animation().currentIndex = 1;
    simulation().currentIndex = output().currentIndex = 0;
    time().currentFrame = 2;
    time().currentIndex = 3;

    TmStatus status = TmStatus::kIgnored;
    EXPECT_EQ(Scene::animationMatrix(hip, solver, &status), at(11));
    EXPECT_EQ(status, TmStatus::kSuccess);
    EXPECT_EQ(Scene::simulationMatrix(hip, solver), at(22));
    EXPECT_EQ(Scene::outputMatrix(hip, solver), at(32));
    EXPECT_EQ(&Scene::outputMatrix(hip, solver), &output().samples[2].transforms[hip].matrix);

    // Live Mode reads at the time's index; beyond the end the last sample.
    auto& manipulator = TmGlobals->get<TmManipulator>();
    manipulator.active = true;
    manipulator.mode = TmMode::kLiveMode;
    EXPECT_EQ(Scene::simulationMatrix(hip, solver), at(23));
    time().currentIndex = 9;
    animation().currentIndex = 9;
    EXPECT_EQ(Scene::outputMatrix(hip, solver), at(33));
    EXPECT_EQ(Scene::animationMatrix(hip, solver), at(13));
    EXPECT_EQ(records(), "");
}

TEST_F(SceneBufferMatrices, AnEntityTheSampleLacksGivesTheIdentityAndTheEntitiesItHolds) {
    const ecs::entity knee = make(TmArchetype::kMarker, "knee");
    record(simulation(), 0, knee, at(1));
    record(simulation(), 1, knee, at(2));
    time().currentFrame = 1;

    TmStatus status = TmStatus::kSuccess;
    const Matrix4d& missing = Scene::simulationMatrix(hip, solver, &status);
    EXPECT_EQ(missing, Matrix4d(1.0));
    EXPECT_EQ(status, TmStatus::kFailure);
    EXPECT_EQ(records(), warning("Entity " + of(hip) + " did not exist in buffer @ 1") +
                             warning("These entities existed @ 1:") + warning(" - " + of(knee)));

    // The identity is one per buffer type, handed out again and again.
    EXPECT_EQ(&Scene::simulationMatrix(hip, solver), &missing);
    EXPECT_NE(&Scene::outputMatrix(hip, solver), &missing);
}

TEST_F(SceneBufferMatrices, AnEmptyBufferGivesTheIdentityAndSaysSo) {
    struct Reader {
        const Matrix4d& (*read)(ecs::entity, ecs::entity, TmStatus*);
        const char* name;
    };
    for (const Reader reader : {Reader{&Scene::restMatrix, "rest"},
                                {&Scene::animationMatrix, "animation"},
                                {&Scene::simulationMatrix, "simulation"},
                                {&Scene::outputMatrix, "output"}}) {
        out.str("");
        TmStatus status = TmStatus::kSuccess;
        EXPECT_EQ(reader.read(hip, solver, &status), Matrix4d(1.0)) << reader.name;
        EXPECT_EQ(status, TmStatus::kFailure) << reader.name;
        EXPECT_EQ(records(), warning("Buffer was empty")) << reader.name;
        EXPECT_EQ(reader.read(hip, solver, nullptr), Matrix4d(1.0)) << reader.name;
    }
}

}  // namespace
