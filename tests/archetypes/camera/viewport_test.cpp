#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "archetypes/camera/viewport.h"
#include "core/components/camera_component.h"
#include "core/math/projection.h"
#include "scene/archetype/archetype_registry.h"
#include "scene/connections/connections.h"
#include "scene/entities/create.h"
#include "scene/entities/scene_fixture.h"
#include "scene/graph/dependency_graph.h"
#include "scene/properties/property.h"

namespace {

using Tumbra::TmViewport;
using Tumbra::ecs::entity;
using Tumbra::Math::Matrix4d;
namespace Scene = Tumbra::Scene;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TmCameraComponent perspectiveLens(double fov, double near, double far) {
    TmCameraComponent lens;
    lens.fov = fov;
    lens.near = near;
    lens.far = far;
    return lens;
}

TEST(Projections, PerspectiveOfAHorizontalFieldOfViewWithTheAspectOfAtLeastOneRow) {
    struct Row {
        const char* name;
        int width, height;
        double far;
        double c0r0, c1r1, c2r2, c3r2;
    };
    const double cot = 1.0 / std::tan(0.5);
    const double z = 1.0 / (0.1 - 1000.0);
    const Row rows[] = {
        {"1920 x 1080", 1920, 1080, 1000.0, cot, (1920.0 / 1080.0) * cot, 1000.1 * z,
         2000.0 * 0.1 * z},
        {"height 0", 1920, 0, 1000.0, cot, 1920.0 * cot, 1000.1 * z, 2000.0 * 0.1 * z},
        {"height 1", 1920, 1, 1000.0, cot, 1920.0 * cot, 1000.1 * z, 2000.0 * 0.1 * z},
        {"infinite far", 1920, 1080, kInfinity, cot, (1920.0 / 1080.0) * cot, -1.0, -0.2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Matrix4d m =
            TmViewport::projection(perspectiveLens(1.0, 0.1, row.far), row.width, row.height);
        EXPECT_DOUBLE_EQ(m[0][0], row.c0r0);
        EXPECT_DOUBLE_EQ(m[1][1], row.c1r1);
        EXPECT_DOUBLE_EQ(m[2][2], row.c2r2);
        EXPECT_DOUBLE_EQ(m[3][2], row.c3r2);
        EXPECT_EQ(m[2][3], -1.0);
        EXPECT_EQ(m[3][3], 0.0);
        for (const auto& [column, r] : {std::pair{0, 1}, {1, 0}, {2, 0}, {3, 0}, {0, 3}, {3, 1}})
            EXPECT_EQ(m[column][r], 0.0) << "c" << column << "r" << r;
    }
}

TEST(Projections, OrthographicWithTheCurrentZoomToTheLastDigit) {
    TmCameraComponent lens;
    lens.orthographic = true;
    lens.zoom = 0.1;
    lens.fov = kNaN;  // not read
    const Matrix4d m = TmViewport::projection(lens, 1000, 500);
    EXPECT_EQ(m[0][0], 0.02);
    EXPECT_EQ(m[1][1], 0.04);
    EXPECT_EQ(m[2][2], -0.0001);
    EXPECT_EQ(m[3][2], 4.7921736023859296e-17);
    EXPECT_EQ(m[3][3], 1.0);
    EXPECT_EQ(m[2][3], 0.0);
    EXPECT_EQ(m[3][0], 0.0);
}

/// The library at start-up, the four default cameras and viewports wired.
class Viewports : public SceneFixture {
protected:
    const Tumbra::TmArchetypeBase& object() const {
        return *TmGlobals->get<Tumbra::TmArchetypeRegistry>().get(TmArchetype::kViewport);
    }
    TmStatus compute(entity viewport) {
        const TmStatus status =
            object().compute(viewport, block(viewport).findProperty("startState"), &host);
        EXPECT_EQ(block(viewport).getInteger("startState"), 0);
        return status;
    }
    static TmViewportComponent& settings(entity viewport) {
        return TmRegistry.get<TmViewportComponent>(viewport);
    }
    static TmCameraComponent& lens(entity camera) {
        return TmRegistry.get<TmCameraComponent>(camera);
    }
    /// A viewport of its own with the projection marked by 42 at c0r1.
    entity markedViewport() {
        const entity viewport = Scene::create(TmArchetype::kViewport, "view", Tumbra::ecs::null);
        settings(viewport).projectionMatrix[0][1] = 42.0;
        return viewport;
    }
};

TEST_F(Viewports, TheDefaultViewportsLookThroughTheDefaultCamerasWhenPulled) {
    const entity persp = slot(TmDefault::kPerspectiveCamera);
    const entity viewport = slot(TmDefault::kViewport1);
    EXPECT_EQ(block(viewport).getEntity("camera"), persp);   // by the connection
    EXPECT_EQ(block(viewport).getInteger("startState"), 0);  // pulled: camera, then viewport
    const TmViewportComponent& v = settings(viewport);
    EXPECT_EQ(v.camera, persp);
    EXPECT_EQ(v.width, 1920);
    EXPECT_EQ(v.height, 1080);
    EXPECT_EQ(v.lightingModel, TmLightingModel::kPBR);
    EXPECT_EQ(v.lightSize, 6);
    EXPECT_EQ(v.environment, TmRenderEnvironment::kGradient);
    EXPECT_EQ(v.lightDirection, Tumbra::Math::Vector3f(0.6f, -0.6f, -1.0f));
    EXPECT_EQ(v.backgroundGround, TmColor(0.44f, 0.28f, 0.19f));
    EXPECT_TRUE(v.drawShadows && v.drawSSAO && v.drawShaded && v.smoothShading &&
                v.lightFollowsCamera);
    EXPECT_FALSE(v.drawGrid || v.denoiseImage);
    EXPECT_EQ(v.projectionMatrix,
              Tumbra::Math::perspectiveProjection(1.0, 1920.0 / 1080.0, 0.1, 1000.0));

    // The top camera is orthographic: its projection waits, without a
    // warning, for the renderer to ease the current zoom off 0, then follows
    // the zoom written.
    const entity top = slot(TmDefault::kViewport3);
    EXPECT_EQ(block(top).getInteger("startState"), 0);
    EXPECT_EQ(settings(top).projectionMatrix, Matrix4d(1.0));
    EXPECT_EQ(records().find("not finite"), std::string::npos) << records();
    lens(slot(TmDefault::kTopCamera)).zoom = 0.1;
    EXPECT_EQ(compute(top), TmStatus::kSuccess);
    EXPECT_EQ(settings(top).projectionMatrix,
              Tumbra::Math::orthographicProjection(1920.0, 1080.0, 0.1));
}

TEST_F(Viewports, NoNonNumberOfTheLensOrZoomReachesTheProjection) {
    const entity camera = Scene::create(TmArchetype::kCamera, "shot", Tumbra::ecs::null);
    const entity viewport = markedViewport();
    block(viewport).setEntity("camera", camera);
    struct Row {
        const char* name;
        bool orthographic;
        double fov, near, far, zoom;
    };
    const Row rows[] = {
        {"near 0 (a near of NaN clamped)", false, 1.0, 0.0, 1000.0, 0.1},
        {"fov infinite", false, kInfinity, 0.1, 1000.0, 0.1},
        {"fov NaN", false, kNaN, 0.1, 1000.0, 0.1},
        {"near equal to far", false, 1.0, 1.0, 1.0, 0.1},
        {"current zoom NaN", true, 1.0, 0.1, 1000.0, kNaN},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TmCameraComponent& l = lens(camera);
        l = perspectiveLens(row.fov, row.near, row.far);
        l.orthographic = row.orthographic;
        l.zoom = row.zoom;
        out.str("");
        EXPECT_EQ(compute(viewport), TmStatus::kSuccess);
        EXPECT_EQ(settings(viewport).projectionMatrix[0][1], 42.0);
        EXPECT_TRUE(Tumbra::Math::isFinite(settings(viewport).projectionMatrix));
        EXPECT_NE(records().find("gives a projection that is not finite"), std::string::npos)
            << records();
    }
    // A near of NaN is clamped to 0 by the camera compute and then held off
    // the projection by the viewport.
    block(camera).setLinear("near", kNaN);
    EXPECT_EQ(block(viewport).getInteger("startState"), 0);
    EXPECT_EQ(settings(viewport).projectionMatrix[0][1], 42.0);
}

TEST_F(Viewports, ACameraThatIsNoLiveCameraKeepsTheProjection) {
    const entity viewport = markedViewport();
    const entity marker = Scene::create(TmArchetype::kMarker, "hip", Tumbra::ecs::null);
    const entity gone = Scene::create(TmArchetype::kCamera, "gone", Tumbra::ecs::null);
    TmRegistry.destroy(gone);
    struct Row {
        const char* name;
        entity camera;
        const char* warning;
    };
    const Row rows[] = {
        {"a marker", marker, "which has no camera component: projection kept"},
        {"a dead camera", gone, ""},
        {"null", Tumbra::ecs::null, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        block(viewport).setEntity("camera", row.camera);
        out.str("");
        EXPECT_EQ(compute(viewport), TmStatus::kSuccess);
        EXPECT_EQ(settings(viewport).camera, row.camera);
        EXPECT_EQ(settings(viewport).projectionMatrix[0][1], 42.0);
        EXPECT_EQ(settings(viewport).width, 1920);  // the rest is read
        EXPECT_NE(records().find(row.warning), std::string::npos) << records();
    }
}

TEST_F(Viewports, ConnectingACameraSetsTheCameraMarkingNothingAndAMarkerIsRefused) {
    const entity viewport = markedViewport();
    const entity camera = Scene::create(TmArchetype::kCamera, "shot", Tumbra::ecs::null);
    const entity marker = Scene::create(TmArchetype::kMarker, "hip", Tumbra::ecs::null);
    TmDependencyGraph& graph = TmGlobals->get<TmDependencyGraph>();
    const auto cameraNode = block(viewport).findProperty("camera")->node;
    graph.setClean(cameraNode);

    ASSERT_EQ(Scene::connect(marker, "startState", viewport, "cameraState"), TmStatus::kSuccess);
    EXPECT_NE(records().find(".cameraState connected by unsupported entity: "), std::string::npos)
        << records();
    EXPECT_EQ(block(viewport).getEntity("camera"), Tumbra::ecs::null);

    ASSERT_EQ(Scene::connect(camera, "startState", viewport, "cameraState"), TmStatus::kSuccess);
    EXPECT_EQ(block(viewport).getEntity("camera"), camera);
    EXPECT_FALSE(graph.isDirty(cameraNode));

    // Disconnecting keeps the camera; other connections change nothing.
    ASSERT_EQ(Scene::disconnect(camera, "startState", viewport, "cameraState"), TmStatus::kSuccess);
    EXPECT_EQ(block(viewport).getEntity("camera"), camera);
    EXPECT_EQ(object().compute(viewport, block(viewport).findProperty("width"), &host),
              TmStatus::kIgnored);
    EXPECT_EQ(settings(viewport).camera, Tumbra::ecs::entity{0u});
}

}  // namespace
