#include <gtest/gtest.h>

#include <imgui.h>

#include <cmath>
#include <vector>

#include "core/api/input.h"
#include "core/components/drawable_changed_component.h"
#include "core/context/application_state.h"
#include "core/context/manipulator_state.h"
#include "interface/renderer5d/renderer5d.h"
#include "render/scene/picture_fixture.h"
#include "scene/entities/current_scene.h"
#include "simulation/world/physx_system.h"
#include "tests/widgets/input/input_fixture.h"
#include "widgets/input/devices.h"
#include "widgets/input/input_system.h"

namespace {

using Tumbra::MouseInput::Button;
using Vector2i = Tumbra::Math::Vector2i;

/// The picture fixture's box marker drawn by the default perspective
/// viewport, with its body in the solver's physics scene, the solver as
/// the current scene, the input devices and a Dear ImGui context.
class Picking : public PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Tumbra::PhysXSystem::init();
        ASSERT_EQ(Tumbra::InputSystem::init(), 0);
        ImGui::CreateContext();
        TmOn<TmWindowEvent>().connect<&WindowEventRecorder::onEvent>(recorder);
        ASSERT_EQ(Tumbra::Scene::setCurrentScene(solver), TmStatus::kSuccess);
        boxMarker(kExtents, Matrix4d(1.0), {1.0f, 0.2f, 0.2f, 1.0f});
        Tumbra::PhysXSystem::reset(solver);
        ASSERT_EQ(Tumbra::Renderer5D::renderScene(viewport), TmStatus::kSuccess);
        image = readBack();
        savePng("picking", image);
    }

    void TearDown() override {
        if (ImGui::GetCurrentContext()) {
            TmOn<TmWindowEvent>().disconnect<&WindowEventRecorder::onEvent>(recorder);
            ImGui::DestroyContext();
            (void)Tumbra::InputSystem::destroy();
            TmRegistry.clear();
            Tumbra::PhysXSystem::destroy();
        }
        PictureFixture::TearDown();
    }

    /// The pixel a world point projects to.
    static Vector2i pixelOf(const Vector3d& point) {
        const Tumbra::Math::Vector2d p = project(point);
        return {int(p.x), int(p.y)};
    }

    static void moveTo(Vector2i pixel) { TmMouseMoved({1, pixel, Vector2i(0)}); }

    static Tumbra::MouseInput::Device& mouse() {
        return TmGlobals->get<Tumbra::MouseInput::Device>();
    }

    static constexpr Vector3d kExtents{4.0, 3.0, 2.0};
    Pixels image;
    WindowEventRecorder recorder;
};

TEST_F(Picking, TheRayUnderTheBoxsPixelsHitsItAndOffTheBodyMisses) {
    const Vector2i centre = pixelOf(Vector3d(0.0));
    const Vector2i corner = pixelOf(Vector3d(1.8, 1.3, 1.0));
    const Vector2i outside{5, 5};
    ASSERT_TRUE(drawn(at(image, centre.x, centre.y)));
    ASSERT_TRUE(drawn(at(image, corner.x, corner.y)));
    ASSERT_FALSE(drawn(at(image, outside.x, outside.y)));

    for (const Vector2i pixel : {centre, corner}) {
        SCOPED_TRACE(testing::Message() << "pixel " << pixel.x << ", " << pixel.y);
        get<TmDrawableChangedComponent>(marker).value = false;
        moveTo(pixel);
        const TmRaycastHit hit = TmMouseRaycast();
        EXPECT_EQ(hit.entity, marker);
        // The box's front face, seen from the near plane at z = 20 - 1.
        EXPECT_NEAR(hit.position.z, 1.0, 1e-3);
        EXPECT_NEAR(hit.normal.z, 1.0, 1e-6);
        EXPECT_EQ(mouse().hitEntity, marker);
        EXPECT_EQ(TmGlobals->get<TmManipulator>().hovered, marker);
        EXPECT_TRUE(get<TmDrawableChangedComponent>(marker).value) << "its drawable is rebuilt";
        const TmWindowEvent& event = recorder.events.back();
        EXPECT_EQ(event.hit.entity, marker);
        EXPECT_EQ(event.mousePosition3d, event.hit.position);
        EXPECT_NEAR(event.hit.distance, Tumbra::Math::length(hit.position - event.nearPosition),
                    1e-6);
    }
    EXPECT_NEAR(mouse().mousePivot3d.z, 1.0, 1e-3) << "the hit in the body's own frame";

    moveTo(outside);
    EXPECT_EQ(TmMouseRaycast().entity, Tumbra::ecs::null);
    EXPECT_EQ(mouse().hitEntity, Tumbra::ecs::null);
    EXPECT_EQ(TmGlobals->get<TmManipulator>().hovered, Tumbra::ecs::null);
    EXPECT_EQ(recorder.events.back().hit.distance, 0.0);
}

TEST_F(Picking, APressOverTheBoxFixesThePivotThatADragCarriesAlongTheRay) {
    const Vector2i centre = pixelOf(Vector3d(0.0));
    moveTo(centre);
    const Vector3d hitPoint = mouse().hitPosition;
    TmMousePressed({Button::LeftButton, 1, centre});
    EXPECT_EQ(mouse().pressPosition3d, hitPoint);
    EXPECT_NEAR(mouse().pressDistance, 18.0, 1e-3);

    const Vector2i right{centre.x + 30, centre.y};
    ASSERT_FALSE(drawn(at(image, right.x, right.y))) << "the drag leaves the body";
    moveTo(right);
    const TmWindowEvent& drag = recorder.events.back();
    EXPECT_EQ(drag.value, "PRESS");
    const Vector3d pivot = mouse().mousePosition3d;
    EXPECT_NEAR(Tumbra::Math::length(pivot - mouse().nearPosition), 18.0, 1e-6);
    const Tumbra::Math::Vector2d seen = project(pivot);
    EXPECT_NEAR(seen.x, right.x, 0.01) << "the pivot lies under the pointer";
    EXPECT_NEAR(seen.y, right.y, 0.01);
    EXPECT_EQ(mouse().mouseRelativePosition3d, pivot - hitPoint);
    EXPECT_EQ(mouse().mouseDeltaPosition3d, hitPoint - pivot);
    EXPECT_EQ(mouse().hitEntity, marker) << "a drag keeps the hit";

    TmMouseReleased({Button::LeftButton, 1, right});
    moveTo(right);
    EXPECT_EQ(mouse().hitEntity, Tumbra::ecs::null) << "released, the pointer hovers again";
    // A press off every body takes its pivot from the ray at the kept distance.
    TmMousePressed({Button::LeftButton, 1, right});
    EXPECT_NEAR(Tumbra::Math::length(mouse().pressPosition3d - mouse().nearPosition), 18.0, 1e-6);
}

TEST_F(Picking, AHoverMarksOnlyADrawableFlagThereIsAndAGoneCameraKeepsTheRay) {
    TmRegistry.remove<TmDrawableChangedComponent>(marker);
    moveTo(pixelOf(Vector3d(0.0)));
    EXPECT_EQ(TmGlobals->get<TmManipulator>().hovered, marker);
    EXPECT_FALSE(TmRegistry.all_of<TmDrawableChangedComponent>(marker)) << "none is added";

    const Vector3d nearPoint = mouse().nearPosition;
    const Vector3d farPoint = mouse().farPosition;
    TmRegistry.destroy(get<TmViewportComponent>(viewport).camera);
    moveTo({5, 5});
    EXPECT_EQ(mouse().nearPosition, nearPoint);
    EXPECT_EQ(mouse().farPosition, farPoint);
}

TEST_F(Picking, NoHoverCastWhileNavigatingWhileTheInterfaceWantsTheMouseOrWithoutARay) {
    const Vector2i centre = pixelOf(Vector3d(0.0));
    auto& application = TmGlobals->get<TmApplicationStateComponent>();
    application.isNavigating = true;
    moveTo(centre);
    EXPECT_EQ(mouse().hitEntity, Tumbra::ecs::null);
    application.isNavigating = false;

    ImGui::GetIO().WantCaptureMouse = true;
    moveTo(centre);
    EXPECT_EQ(mouse().hitEntity, Tumbra::ecs::null);
    ImGui::GetIO().WantCaptureMouse = false;

    get<TmViewportComponent>(viewport).width = 0;  // no ray: its x is 0 / 0
    moveTo({0, centre.y});
    EXPECT_TRUE(std::isnan(mouse().nearPosition.x));
    EXPECT_EQ(mouse().hitEntity, Tumbra::ecs::null);
    EXPECT_EQ(TmGlobals->get<TmManipulator>().hovered, Tumbra::ecs::null);
    EXPECT_EQ(recorder.events.size(), 3u) << "each move still published";
}

TEST_F(Picking, AnOrthographicViewsFarPointLiesAlongTheCamerasViewDirection) {
    auto& view = get<TmViewportComponent>(viewport);
    view.projectionMatrix = glm::ortho(-8.0, 8.0, -6.0, 6.0, 1.0, 100.0);
    moveTo({kWidth / 2 + 10, kHeight / 2});
    const auto& camera = get<TmCameraComponent>(view.camera);
    EXPECT_EQ(mouse().farPosition, mouse().nearPosition - Vector3d(camera.viewInverseMatrix[2]));
    EXPECT_NEAR(mouse().nearPosition.x, 1.0, 1e-9) << "16 units across 160 pixels";
    EXPECT_NEAR(mouse().nearPosition.z, 19.0, 1e-9);
    EXPECT_EQ(TmMouseRaycast().entity, marker);
}

TEST_F(Picking, ARayWhoseNearPointLiesOnTheZ0PlaneStillHits) {
    // As a top view's pointer ray down the middle row.
    mouse().nearPosition = Vector3d(0.0, 19.0, 0.0);
    mouse().farPosition = Vector3d(0.0, -80.0, 0.0);
    const TmRaycastHit hit = TmMouseRaycast();
    EXPECT_EQ(hit.entity, marker);
    EXPECT_NEAR(hit.position.y, 1.5, 1e-3) << "the box's top";
    EXPECT_NEAR(hit.distance, 17.5, 1e-3);
}

}  // namespace
