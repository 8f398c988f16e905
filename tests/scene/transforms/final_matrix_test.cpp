#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scene/archetype/base_components.h"
#include "scene/transforms/final_matrix.h"
#include "scene/transforms/recorded_scene.h"

namespace {

using namespace Tumbra;
using Math::Matrix4d;

/// hip's rest pose recorded in the first animation sample, its scale 2, the
/// solver at frame 1.
class SceneFinalMatrix : public RecordedScene {
protected:
    void SetUp() override {
        RecordedScene::SetUp();
        record(animation(), 0, hip, rest);
        TmRegistry.emplace_or_replace<TmScaleComponent>(hip).matrix = scale;
        time().currentFrame = 1;
    }

    const Matrix4d rest = at(7);
    const Matrix4d scale = Math::scalingMatrix(Math::Vector3d(2, 2, 2));
};

TEST_F(SceneFinalMatrix, IsTheOutputAtTheSampleFrameTimesTheScale) {
    record(output(), 0, hip, at(1));
    record(output(), 1, hip, at(2));
    TmStatus status = TmStatus::kIgnored;
    EXPECT_EQ(Scene::finalMatrix(hip, &status), at(2) * scale);
    EXPECT_EQ(status, TmStatus::kSuccess);
    EXPECT_EQ(records(), "");
}

// Each case changes the scene further, so that the next check fails one step
// later.
TEST_F(SceneFinalMatrix, EveryFailureWarnsAndAnswersWithItsStatusAndFallback) {
    const ecs::entity knee = make(TmArchetype::kMarker, "knee");
    const ecs::entity gone = make(TmArchetype::kMarker, "gone");
    TmRegistry.destroy(gone);
    const Matrix4d identity(1.0);
    const std::string failed = "finalMatrix failed, because ";

    struct Case {
        const char* name;
        std::function<void()> arrange;
        ecs::entity subject;
        TmStatus status;
        Matrix4d result;
        std::string log;
    };
    const std::vector<Case> cases{
        {"destroyed", [] {}, gone, TmStatus::kInvalid, identity,
         warning(failed + "entity TmNull was invalid")},
        {"null", [] {}, ecs::null, TmStatus::kInvalid, identity,
         warning(failed + "entity TmNull was invalid")},
        {"in no solver", [] {}, knee, TmStatus::kSceneError, identity,
         warning(failed + "entity " + of(knee) + " had no scene")},
        {"disabled", [&] { TmRegistry.get<TmEnabledComponent>(hip).value = false; }, hip,
         TmStatus::kDisabled, identity, warning(failed + "entity " + of(hip) + " was disabled")},
        {"disabled in the interface",
         [&] {
             TmRegistry.get<TmEnabledComponent>(hip).value = true;
             TmRegistry.get<TmUIEnabledComponent>(hip).value = false;
         },
         hip, TmStatus::kDisabled, identity,
         warning(failed + "entity " + of(hip) + " was disabled")},
        {"without a rest matrix",
         [&] {
             TmRegistry.get<TmUIEnabledComponent>(hip).value = true;
             animation().samples.clear();
         },
         hip, TmStatus::kFailure, identity,
         warning("Buffer was empty") +
             warning(failed + "the rest matrix of entity " + of(hip) + " has failed")},
        {"with an empty output buffer", [&] { record(animation(), 0, hip, rest); }, hip,
         TmStatus::kUninitialised, rest, warning("Buffer had 0 samples, this is a bug")},
        {"before the output was written", [&] { output().samples.resize(3); }, hip,
         TmStatus::kUninitialised, rest,
         warning(failed + "output sample has not yet been written to")},
        {"missing from the output", [&] { record(output(), 1, knee, at(3)); }, hip,
         TmStatus::kUninitialised, rest, warning(of(hip) + " did not exist, this is a bug")},
    };
    for (const Case& c : cases) {
        c.arrange();
        out.str("");
        TmStatus status = TmStatus::kSuccess;
        EXPECT_EQ(Scene::finalMatrix(c.subject, &status), c.result) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(records(), c.log) << c.name;
        EXPECT_EQ(Scene::finalMatrix(c.subject), c.result) << c.name;
    }
}

TEST_F(SceneFinalMatrix, AnEntityInTwoSolversIsReadFromTheFirst) {
    const ecs::entity other = make(TmArchetype::kSolver, "rOther");
    ASSERT_EQ(Scene::assign(hip, other), TmStatus::kSuccess);
    record(output(), 1, hip, at(4));
    out.str("");
    TmStatus status = TmStatus::kIgnored;
    EXPECT_EQ(Scene::finalMatrix(hip, &status), at(4) * scale);
    EXPECT_EQ(status, TmStatus::kSuccess);
    EXPECT_EQ(records(), warning("finalMatrix undefined, because entity " + of(hip) +
                                 " had more than 1 scene"));
}

}  // namespace
