#include <gtest/gtest.h>

#include "core/components/origin_component.h"
#include "core/components/pivot_component.h"
#include "core/components/scale_component.h"
#include "core/context/registry.h"
#include "core/math/transform.h"
#include "scene/transforms/matrix_queries.h"

namespace {

using namespace Tumbra;
using Math::Matrix4d;
using Math::Vector3d;

TEST(SceneMatrixQueries, OriginAndScaleMatricesOfTheirComponents) {
    const ecs::entity marker = TmRegistry.create();
    const Matrix4d origin = Math::translationMatrix(Vector3d(1, 2, 3));
    const Matrix4d scale = Math::scalingMatrix(Vector3d(0, -2, 3));
    TmRegistry.emplace<TmOriginComponent>(marker).matrix = origin;
    TmRegistry.emplace<TmScaleComponent>(marker).matrix = scale;

    TmStatus status = TmStatus::kIgnored;
    EXPECT_EQ(Scene::originMatrix(marker, &status), origin);
    EXPECT_EQ(status, TmStatus::kSuccess);
    status = TmStatus::kIgnored;
    EXPECT_EQ(Scene::scaleMatrix(marker, &status), scale);
    EXPECT_EQ(status, TmStatus::kSuccess);
    EXPECT_EQ(Scene::scaleMatrix(marker), scale);
}

TEST(SceneMatrixQueries, MissingComponentsGiveTheIdentityAndFailure) {
    const ecs::entity bare = TmRegistry.create();
    for (const ecs::entity entity : {bare, ecs::entity{ecs::null}}) {
        TmStatus status = TmStatus::kSuccess;
        EXPECT_EQ(Scene::originMatrix(entity, &status), Matrix4d(1.0));
        EXPECT_EQ(status, TmStatus::kFailure);
        status = TmStatus::kSuccess;
        EXPECT_EQ(Scene::scaleMatrix(entity, &status), Matrix4d(1.0));
        EXPECT_EQ(status, TmStatus::kFailure);
        EXPECT_EQ(Scene::originMatrix(entity), Matrix4d(1.0));
    }
}

TEST(SceneMatrixQueries, PivotIsTheRotatePivot) {
    const ecs::entity marker = TmRegistry.create();
    TmRegistry.emplace<TmPivotComponent>(marker, Vector3d(1, 2, 3), Vector3d(4, 5, 6));
    EXPECT_EQ(Scene::pivot(marker), Vector3d(1, 2, 3));
}

}  // namespace
