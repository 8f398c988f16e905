#include <gtest/gtest.h>

#include "core/api/scene_frames.h"
#include "core/api/scene_transforms.h"
#include "core/buffers/buffer_component.h"
#include "core/components/scale_component.h"
#include "core/components/solver_component.h"
#include "core/components/time_component.h"
#include "core/context/registry.h"
#include "core/main/singletons.h"
#include "core/math/transform.h"

namespace {

using namespace Tumbra;

TEST(ApiSceneFrames, FrameExportsReachTheSolversTime) {
    Context::createSingletons();
    const ecs::entity solver = TmRegistry.create();
    TmRegistry.emplace<TmTimeComponent>(solver);
    TmRegistry.emplace<TmSolverComponent>(solver);
    TmRegistry.emplace<TmAnimationBufferComponent>(solver);
    TmRegistry.emplace<TmSimulationBufferComponent>(solver).samples.resize(2);
    TmRegistry.emplace<TmOutputBufferComponent>(solver);

    EXPECT_EQ(TmSceneSetCurrentFrame(-4, solver), TmStatus::kSuccess);
    EXPECT_EQ(TmSceneGetCurrentFrame(solver), 0);
    EXPECT_EQ(TmSceneSetSimulationFrame(3, solver), TmStatus::kSuccess);
    EXPECT_EQ(TmSceneSetSimulationFrame(3, solver), TmStatus::kIgnored);
    EXPECT_EQ(TmSceneGetSimulationFrame(solver), 3);
    EXPECT_EQ(TmSceneGetCurrentIndex(solver), 3u);
    EXPECT_EQ(TmSceneSetSimulationFrameTarget(6, solver), TmStatus::kSuccess);
    EXPECT_EQ(TmSceneGetSimulationFrameTarget(solver), 6);
    EXPECT_EQ(TmSceneSetCurrentIndex(1, solver), TmStatus::kSuccess);
    EXPECT_EQ(TmSceneGetCurrentIndex(solver), 1u);
}

TEST(ApiSceneTransforms, ScaleExportsUseTheSolversSceneScale) {
    const ecs::entity solver = TmRegistry.create();
    TmRegistry.emplace<TmSolverComponent>(solver).sceneScale = 4.0f;
    const Math::Vector3d v(4, 8, 12);
    EXPECT_EQ(TmSceneToRenderScale(v, solver), Math::Vector3d(1, 2, 3));
    EXPECT_EQ(TmSceneToPhysicalScale(v, solver), Math::Vector3d(16, 32, 48));
    const Math::Matrix4d m = Math::translationMatrix(v);
    EXPECT_EQ(TmSceneToRenderScale(m, solver), Math::translationMatrix(Math::Vector3d(1, 2, 3)));
    EXPECT_EQ(TmSceneToPhysicalScale(m, solver),
              Math::translationMatrix(Math::Vector3d(16, 32, 48)));

    TmRegistry.emplace<TmScaleComponent>(solver).matrix = Math::scalingMatrix(v);
    EXPECT_EQ(TmSceneGetScaleMatrix(solver), Math::scalingMatrix(v));
    EXPECT_EQ(TmSceneGetOriginMatrix(solver), Math::Matrix4d(1.0));
}

}  // namespace
