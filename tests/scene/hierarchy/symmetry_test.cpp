#include <gtest/gtest.h>

#include "core/api/hierarchy.h"
#include "core/buffers/buffer_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/origin_component.h"
#include "core/components/solver_component.h"
#include "core/math/transform.h"
#include "scene/entities/current_scene.h"
#include "scene/hierarchy/hierarchy_fixture.h"
#include "scene/hierarchy/parenting.h"
#include "scene/hierarchy/symmetry.h"

namespace {

using Tumbra::ecs::entity;
namespace Scene = Tumbra::Scene;
namespace Math = Tumbra::Math;
constexpr entity kNull = Tumbra::ecs::null;

/// A solver of scene scale 2 as the current scene (tolerance 0.5 / 2) and a
/// root marker with markers below it, each shape offset by (0, 1, 0).
class SceneSymmetry : public HierarchyFixture {
protected:
    void SetUp() override {
        HierarchyFixture::SetUp();
        solver = make(TmArchetype::kSolver, "rSolver");
        TmRegistry.get<TmSolverComponent>(solver).sceneScale = 2.0f;
        EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentScene(solver));
        root = marker({0, 0, 0});
    }

    entity marker(const Math::Vector3d& origin) {
        const entity e = make(TmArchetype::kMarker, "m");
        TmRegistry.get<TmGeometryDescriptionComponent>(e).offset = {0.0, 1.0, 0.0};
        TmRegistry.get<TmOriginComponent>(e).matrix = Math::translationMatrix(origin);
        if (root != kNull) {
            EXPECT_EQ(TmStatus::kSuccess, Scene::setParent(e, root));
        }
        return e;
    }

    static TmSymmetry& settings() { return TmGlobals->get<TmSymmetry>(); }

    entity solver{kNull};
    entity root{kNull};
};

}  // namespace

TEST_F(SceneSymmetry, TheMirrorImageWithinTheToleranceIsFoundAndCounted) {
    const entity left = marker({1.0, 0.0, 0.0});
    const entity right = marker({-1.2, 0.0, 0.0});
    marker({-1.3, 0.0, 0.0});  // beyond 0.25
    EXPECT_EQ(Scene::findSymmetrical(left, TmSymmetryAxis::kOriginX), right);
    EXPECT_EQ(settings().candidateCount, 1);
    EXPECT_EQ(TmSceneFindSymmetrical(right, TmSymmetryAxis::kSymmetryAxisLast), left);

    // Of several candidates the nearest wins, the latest only on a tie.
    const entity nearer = marker({-1.05, 0.0, 0.0});
    EXPECT_EQ(Scene::findSymmetrical(left), nearer);
    EXPECT_EQ(settings().candidateCount, 2);
    marker({-1.15, 0.0, 0.0});
    EXPECT_EQ(Scene::findSymmetrical(left), nearer);
    EXPECT_EQ(settings().candidateCount, 3);
    const entity twin = marker({-1.05, 0.0, 0.0});
    EXPECT_EQ(Scene::findSymmetrical(left), twin);
    EXPECT_EQ(settings().candidateCount, 4);

    // The Z axis mirrors Z only.
    const entity front = marker({0.0, 0.0, 3.0});
    const entity back = marker({0.0, 0.0, -3.0});
    EXPECT_EQ(Scene::findSymmetrical(front, TmSymmetryAxis::kOriginZ), back);
    EXPECT_EQ(Scene::findSymmetrical(left, TmSymmetryAxis::kOriginZ), kNull);
    EXPECT_EQ(settings().candidateCount, 0);
}

TEST_F(SceneSymmetry, WorldAxesMirrorThePoseOfTheScenesFirstFrame) {
    const entity left = marker({0.0, 0.0, 0.0});
    const entity right = marker({0.0, 0.0, 0.0});
    Tumbra::TmAnimationSample first;
    first.transforms[left].matrix = Math::translationMatrix({0.5, 2.0, 0.0});
    first.transforms[right].matrix = Math::translationMatrix({-0.5, 2.0, 0.0});
    EXPECT_EQ(TmStatus::kSuccess,
              TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver).insert(0, &first));
    EXPECT_EQ(Scene::findSymmetrical(left, TmSymmetryAxis::kWorldX), right);
    EXPECT_EQ(Scene::findSymmetrical(left, TmSymmetryAxis::kWorldY), kNull);
}

TEST_F(SceneSymmetry, NonMarkersOtherScenesAndInvalidAxesFindNothing) {
    const entity left = marker({1.0, 0.0, 0.0});
    marker({-1.0, 0.0, 0.0});
    settings().candidateCount = 7;
    EXPECT_EQ(Scene::findSymmetrical(solver, TmSymmetryAxis::kOriginX), kNull);
    EXPECT_EQ(settings().candidateCount, 7);

    EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentScene(make(TmArchetype::kGroup, "rGroup")));
    EXPECT_EQ(Scene::findSymmetrical(left, TmSymmetryAxis::kOriginX), kNull);
    EXPECT_EQ(settings().candidateCount, 7);

    EXPECT_EQ(TmStatus::kSuccess, Scene::setCurrentScene(solver));
    settings().axis = TmSymmetryAxis::kSymmetryAxisLast;
    EXPECT_EQ(Scene::findSymmetrical(left), kNull);
    EXPECT_EQ(warnings.str(), "Invalid symmetry axis: '6'\n");
    EXPECT_EQ(settings().candidateCount, 7);
}
