#include <gtest/gtest.h>

#include <iostream>
#include <limits>
#include <sstream>

#include "core/components/rest_component.h"
#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "core/logging/output_streams.h"
#include "core/math/rotation.h"
#include "core/math/transform.h"
#include "scene/transforms/scale_mapping.h"

namespace {

using namespace Tumbra;
using Math::Matrix4d;
using Math::Vector3d;

// A solver of the scene scale, and a marker (no solver settings).
class SceneScaleMapping : public ::testing::Test {
protected:
    ecs::entity solverOf(float scale) {
        const ecs::entity solver = TmRegistry.create();
        TmRegistry.emplace<TmSolverComponent>(solver).sceneScale = scale;
        return solver;
    }

    // Translation (2, 4, -6) on a turned and scaled frame.
    static Matrix4d placed() {
        Matrix4d m = Math::translationMatrix(Vector3d(2, 4, -6));
        Math::preRotate(m, TmEulerRotation{0.1, 0.2, 0.3});
        return Math::preScale(m, Vector3d(2, 2, 2));
    }

    static Matrix4d translated(const Matrix4d& m, const Vector3d& t) {
        Matrix4d result = m;
        return Math::setTranslation(result, t);
    }

    const ecs::entity marker = TmRegistry.create();
};

TEST_F(SceneScaleMapping, VectorsDivideAndMultiplyByTheSolversScale) {
    const Vector3d v(1, -2, 5);
    EXPECT_EQ(Scene::toRenderScale(v, solverOf(10)), v / 10.0);
    EXPECT_EQ(Scene::toPhysicalScale(v, solverOf(10)), v * 10.0);
    EXPECT_EQ(Scene::toRenderScale(v, solverOf(0)), Vector3d(0.0));
    EXPECT_EQ(
        Scene::toPhysicalScale(Vector3d(std::numeric_limits<double>::infinity()), solverOf(0)),
        Vector3d(0.0));
    // Anything but a solver scales by 1.
    EXPECT_EQ(Scene::toRenderScale(v, marker), v);
    EXPECT_EQ(Scene::toPhysicalScale(v, ecs::null), v);
}

TEST_F(SceneScaleMapping, MatricesScaleOnlyTheirTranslation) {
    const Matrix4d m = placed();
    EXPECT_EQ(Scene::toRenderScale(m, solverOf(2)), translated(m, Vector3d(1, 2, -3)));
    EXPECT_EQ(Scene::toPhysicalScale(m, solverOf(2)), translated(m, Vector3d(4, 8, -12)));
    EXPECT_EQ(Scene::toRenderScale(m, solverOf(0)), m);
    EXPECT_EQ(Scene::toPhysicalScale(m, solverOf(0)), Matrix4d(1.0));
    EXPECT_EQ(Scene::toRenderScale(m, marker), m);
    EXPECT_EQ(Scene::toPhysicalScale(m, marker), m);
}

TEST_F(SceneScaleMapping, MapToPhysicsSaysItIsNotImplementedEachTime) {
    std::ostringstream warnings;
    setLoggingErrorStream(&warnings);
    const Matrix4d m = placed();
    EXPECT_EQ(Scene::mapToPhysics(m, solverOf(3)), m);
    EXPECT_EQ(Scene::mapToPhysics(m, marker), m);
    setLoggingErrorStream(&std::cerr);
    EXPECT_EQ(warnings.str(), "mapToPhysics not implemented"
                              "mapToPhysics not implemented");
}

TEST_F(SceneScaleMapping, MapToRenderAppliesTheSolversRestMatrix) {
    const ecs::entity solver = solverOf(1);
    const Matrix4d rest = Math::translationMatrix(Vector3d(0, 0, 10));
    TmRegistry.emplace<TmRestComponent>(solver).matrix = rest;
    EXPECT_EQ(Scene::mapToRender(placed(), solver), rest * placed());
}

}  // namespace
