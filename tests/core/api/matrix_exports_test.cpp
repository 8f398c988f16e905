#include <gtest/gtest.h>

#include "core/api/scene_transforms.h"
#include "core/components/pivot_component.h"
#include "scene/transforms/matrix_queries.h"
#include "scene/transforms/recorded_scene.h"

namespace {

using namespace Tumbra;
using Math::Matrix4d;

class ApiMatrixExports : public RecordedScene {};

TEST_F(ApiMatrixExports, BufferMatricesAreCopiedButTheAnimationMatrixIsTheRecordOne) {
    record(animation(), 0, hip, at(1));
    record(simulation(), 0, hip, at(2));
    record(output(), 0, hip, at(3));

    TmStatus status = TmStatus::kIgnored;
    EXPECT_EQ(TmSceneGetAnimationMatrix(hip, solver, &status), at(1));
    EXPECT_EQ(status, TmStatus::kSuccess);
    EXPECT_EQ(TmSceneGetSimulationMatrix(hip, solver), at(2));
    EXPECT_EQ(TmSceneGetOutputMatrix(hip, solver), at(3));
    EXPECT_EQ(&TmAnimationGetMatrix(hip, solver), &animation().samples[0].transforms[hip].matrix);
    EXPECT_EQ(TmSceneGetRestMatrix(hip, solver), at(1));
    EXPECT_EQ(TmSceneGetRestMatrix(solver, solver), solverRest);

    status = TmStatus::kIgnored;
    EXPECT_EQ(TmSceneGetOutputMatrix(solver, solver, &status), Matrix4d(1.0));
    EXPECT_EQ(status, TmStatus::kFailure);
}

TEST_F(ApiMatrixExports, FinalMatrixUnderBothNames) {
    record(animation(), 0, hip, at(1));
    record(output(), 0, hip, at(5));
    TmStatus first = TmStatus::kIgnored;
    TmStatus second = TmStatus::kIgnored;
    EXPECT_EQ(TmSceneGetFinalMatrix(hip, &first), at(5));
    EXPECT_EQ(TmRigidOutputMatrix(hip, &second), at(5));
    EXPECT_EQ(first, TmStatus::kSuccess);
    EXPECT_EQ(second, TmStatus::kSuccess);
    EXPECT_EQ(TmRigidOutputMatrix(ecs::null), Matrix4d(1.0));
}

TEST_F(ApiMatrixExports, ScaledRestMatrixIsTheRestScaledAndMovedToThePivot) {
    const Math::Vector3d pivot(0, 1, 0);
    TmRegistry.emplace_or_replace<TmPivotComponent>(hip).rotatePivot = pivot;
    TmRegistry.emplace_or_replace<TmScaleComponent>(hip).matrix =
        Math::scalingMatrix(Math::Vector3d(2, 2, 2));
    record(animation(), 0, hip, at(1));
    // (1, 0, 0) · diag(2, 2, 2) · T(0, 1, 0): the pivot in scaled axes.
    Matrix4d expected = at(1) * Math::scalingMatrix(Math::Vector3d(2, 2, 2));
    Math::setTranslation(expected, Math::Vector3d(1, 2, 0));
    EXPECT_EQ(TmSceneGetScaledRestMatrix(hip, solver), expected);

    TmStatus status = TmStatus::kIgnored;
    EXPECT_EQ(Scene::scaledRestMatrix(hip, solver, &status), expected);
    EXPECT_EQ(status, TmStatus::kSuccess);

    // A failed rest matrix gives the identity and no status.
    animation().samples.clear();
    status = TmStatus::kIgnored;
    EXPECT_EQ(Scene::scaledRestMatrix(hip, solver, &status), Matrix4d(1.0));
    EXPECT_EQ(status, TmStatus::kIgnored);
}

}  // namespace
