#include <gtest/gtest.h>

#include <string>

#include "core/context/telemetry.h"
#include "physics_fixture.h"
#include "simulation/queries/statistics.h"

namespace {

namespace PhysXSystem = Tumbra::PhysXSystem;

/// The solver's scene with a dynamic sphere of a marker, a static box of an
/// environment and a joint between them. The reset gives the marker and the
/// environment their materials, the environment's though it has no mesh.
class SceneStatistics : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        EXPECT_EQ(TmStatus::kSuccess,
                  Tumbra::Logging::setLevel(TmLoggingLevel::kDebug, TmLoggingName::kPhysicsSystem));
        ball = member("ball");
        ground = environment("ground");
        reset();
        Body& round = sphere(ball, 1.0, 1.0, btVector3(0, 10, 0));
        Body& floor = box(ground, btVector3(10, 1, 10), btVector3(0, -1, 0));
        joint(ball, &floor, round);
    }

    static std::string number(entity e) { return std::to_string(Tumbra::ecs::to_integral(e)); }

    entity ball{};
    entity ground{};
};

TEST_F(SceneStatistics, TheReportListsEveryBodyAndTheCounts) {
    out.str("");
    EXPECT_EQ(PhysXSystem::reportStatistics(solver), TmStatus::kSuccess);
    const std::string rule = "|--------------------------------------------------------------\n";
    const std::string expected =
        "[PhysicsSystem] [debug] \n"
        ".--------------------------------------------------------------\n"
        "| rSolver                                          \n" +
        rule +
        "| Id         | Scene                     | Name                \n"
        "|------------|---------------------------|---------------------\n"
        "| " +
        number(ball) + std::string(10 - number(ball).size(), ' ') +
        " | rSolver                   | ball\n"
        "| " +
        number(ground) + std::string(10 - number(ground).size(), ' ') +
        " | rSolver                   | ground\n" + rule + "| Scene Statistics\n" + rule +
        "| Number of dynamic actors: 1\n"
        "| Number of static actors: 1\n"
        "| Number of constraints: 1\n"
        "| Number of articulations: 0\n" +
        rule + "| Global Statistics\n" + rule +
        "| Number of scenes: 1\n"
        "| Number of shapes: 2\n"
        "| Number of materials: 2\n"
        "| Number of triangle meshes: 0\n"
        "| Number of convex meshes: 0\n"
        "`----------------------------------------------------------------  \n";
    EXPECT_EQ(records(), expected);
}

TEST_F(SceneStatistics, ASolverWithoutBodiesOrSceneAnswersWithAStatus) {
    const entity other = make(TmArchetype::kSolver, "other");
    EXPECT_EQ(PhysXSystem::reportStatistics(other), TmStatus::kUninitialised);
    EXPECT_EQ(PhysXSystem::reportStatistics(ball), TmStatus::kUninitialised);
    EXPECT_EQ(PhysXSystem::reportStatistics(Tumbra::ecs::null), TmStatus::kUninitialised);
    PhysXSystem::reset(other);
    out.str("");
    EXPECT_EQ(PhysXSystem::reportStatistics(other), TmStatus::kIgnored);
    EXPECT_EQ(records(), "");
    PhysXSystem::gatherStatistics(make(TmArchetype::kSolver, "sceneless"));
}

TEST_F(SceneStatistics, PeekCountsTheProcessAndEveryScene) {
    const entity other = make(TmArchetype::kSolver, "other");
    PhysXSystem::reset(other);
    const std::string expected = "Tumbra Peek Solver\n"
                                 "- Number of scenes: 2\n"
                                 "- Number of shapes: 2\n"
                                 "- Number of materials: 2\n"
                                 "- Number of convex meshes: 0\n"
                                 "- scene[" +
                                 number(other) +
                                 "]\n"
                                 "  - Number of dynamic actors: 0\n"
                                 "  - Number of static actors: 0\n"
                                 "  - Number of constraints: 0\n"
                                 "- scene[" +
                                 number(solver) +
                                 "]\n"
                                 "  - Number of dynamic actors: 1\n"
                                 "  - Number of static actors: 1\n"
                                 "  - Number of constraints: 1";
    EXPECT_EQ(PhysXSystem::peek(), expected);
}

TEST_F(SceneStatistics, GatheringRecordsTheBodiesJointsAndScenes) {
    PhysXSystem::gatherStatistics(solver);
    const TmTelemetry& telemetry = TmGlobals->get<TmTelemetry>();
    EXPECT_EQ(telemetry.rigidCount.last, 2);
    EXPECT_EQ(telemetry.rigidCount.maximum, 2);
    EXPECT_EQ(telemetry.rigidCount.minimum, 0) << "the reset found no body";
    EXPECT_EQ(telemetry.constraintCount.last, 1);
    EXPECT_EQ(telemetry.otherCount.last, 1);
}

}  // namespace
