#include <gtest/gtest.h>

#include <numbers>

#include "core/api/scene_transforms.h"
#include "core/components/geometry_description_component.h"
#include "core/math/rotation.h"
#include "scene/transforms/matrix_queries.h"
#include "scene/transforms/recorded_scene.h"

namespace {

using namespace Tumbra;
using Math::Matrix4d;

/// hip's shape one unit along x and turned a quarter about z.
class SceneShapeMatrix : public RecordedScene {
protected:
    void SetUp() override {
        RecordedScene::SetUp();
        auto& shape = TmRegistry.emplace_or_replace<TmGeometryDescriptionComponent>(hip);
        shape.offset = Math::Vector3d(1, 0, 0);
        shape.rotation = quarter;
    }

    // The rest matrix, then the offset, then the rotation.
    Matrix4d shaped(const Matrix4d& rest) const { return rest * at(1) * Math::toMatrix(quarter); }

    static void expectNear(const Matrix4d& actual, const Matrix4d& expected) {
        for (int c = 0; c != 4; ++c)
            for (int r = 0; r != 4; ++r)
                EXPECT_NEAR(actual[c][r], expected[c][r], 1e-12) << c << ", " << r;
    }

    const TmEulerRotation quarter{0.0, 0.0, std::numbers::pi / 2};
};

TEST_F(SceneShapeMatrix, IsTheRestMatrixMovedToTheShape) {
    record(animation(), 0, hip, at(5));
    TmStatus status = TmStatus::kIgnored;
    expectNear(Scene::shapeMatrix(hip, solver, &status), shaped(at(5)));
    EXPECT_EQ(status, TmStatus::kSuccess);
    expectNear(TmSceneGetShapeMatrix(hip, solver), shaped(at(5)));
}

TEST_F(SceneShapeMatrix, AFailedRestMatrixStandsAsTheIdentityAndStillSucceeds) {
    TmStatus status = TmStatus::kIgnored;
    expectNear(Scene::shapeMatrix(hip, solver, &status), shaped(Matrix4d(1.0)));
    EXPECT_EQ(status, TmStatus::kSuccess);
    EXPECT_EQ(records(), warning("Buffer was empty"));
}

TEST_F(SceneShapeMatrix, AnEntityWithoutAShapeGivesTheIdentityAndFailure) {
    TmRegistry.remove<TmGeometryDescriptionComponent>(hip);
    TmStatus status = TmStatus::kIgnored;
    EXPECT_EQ(Scene::shapeMatrix(hip, solver, &status), Matrix4d(1.0));
    EXPECT_EQ(status, TmStatus::kFailure);
    EXPECT_EQ(records(), "");
}

}  // namespace
