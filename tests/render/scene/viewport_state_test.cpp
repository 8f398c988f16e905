#include <gtest/gtest.h>

#include "core/components/camera_component.h"
#include "core/components/viewport_component.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/options/option_cache.h"
#include "render/scene/viewport_state.h"
#include "scene/entities/defaults.h"
#include "scene/states/states_fixture.h"

namespace {

using DrawAPI = TmRenderStateComponent::DrawAPI;
using DisplayStyle = TmRenderStateComponent::DisplayStyle;
using Tumbra::Renderer3D::setViewport;

/// The default viewport looking through the default perspective camera.
class ViewportState : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        viewport = slot(TmDefault::kViewport1);
        view().camera = slot(TmDefault::kPerspectiveCamera);
        view().drawShaded = true;
    }

    TmViewportComponent& view() { return TmRegistry.get<TmViewportComponent>(viewport); }
    static TmRenderStateComponent& state() { return TmGlobals->get<TmRenderStateComponent>(); }
    static TmOptionCache& options() { return TmGlobals->get<TmOptionCache>(); }

    Tumbra::ecs::entity viewport{};
};

TEST_F(ViewportState, TheViewportsViewAndSizeAreCopied) {
    view().width = 640;
    view().height = 480;
    view().x = 5;
    view().y = 7;
    view().projectionMatrix[2][3] = -1.0;
    auto& camera = TmRegistry.get<TmCameraComponent>(view().camera);
    camera.viewMatrix[3] = {1.0, 2.0, 3.0, 1.0};
    camera.near = 0.5;
    camera.distance = 12.0;
    ASSERT_EQ(setViewport(viewport), TmStatus::kSuccess);
    EXPECT_EQ(state().viewportWidth, 640);
    EXPECT_EQ(state().viewportPositionY, 7);
    EXPECT_EQ(state().viewMatrix, camera.viewMatrix);
    EXPECT_EQ(state().viewProjectionMatrix, view().projectionMatrix * camera.viewMatrix);
    EXPECT_EQ(state().viewProjectionTranspose,
              Tumbra::Math::transpose(state().viewProjectionMatrix));
    EXPECT_EQ(state().nearPlane, 0.5f);
    EXPECT_EQ(state().cameraDistance, 12.0f);
    EXPECT_EQ(state().viewportEntity, viewport);
    EXPECT_EQ(state().displayStyle, DisplayStyle::kDisplayShaded);
}

TEST_F(ViewportState, AViewportWithoutALiveCameraChangesNothing) {
    view().camera = Tumbra::ecs::null;
    view().width = 99;
    const TmRenderStateComponent before = state();
    EXPECT_EQ(setViewport(viewport), TmStatus::kFailure);
    EXPECT_EQ(state(), before);
}

TEST_F(ViewportState, AWireframeViewportKeepsTheLastShadedLightAndEffects) {
    view().drawShadows = true;
    view().lightDirection = {0.0f, -1.0f, 0.0f};
    view().pbrRoughness = 0.3;
    ASSERT_EQ(setViewport(viewport), TmStatus::kSuccess);
    const TmRenderStateComponent shaded = state();
    view().drawShaded = false;
    view().drawShadows = false;
    view().lightDirection = {1.0f, 0.0f, 0.0f};
    view().pbrRoughness = 0.9;
    view().width = 320;
    view().backgroundSky = {0.0f, 0.0f, 1.0f, 1.0f};
    options().drawMotionBlur = false;
    ASSERT_EQ(setViewport(viewport), TmStatus::kSuccess);
    EXPECT_EQ(state().displayStyle, DisplayStyle::kDisplayWireFrame);
    EXPECT_EQ(state().viewportWidth, 320);
    EXPECT_EQ(state().backgroundSky.b, 1.0f);
    EXPECT_EQ(state().drawShadows, shaded.drawShadows);
    EXPECT_EQ(state().shadowMode, shaded.shadowMode);
    EXPECT_EQ(state().lightDirection, shaded.lightDirection);
    EXPECT_EQ(state().pbrRoughness, 0.3);
    EXPECT_TRUE(state().drawMotionBlur) << "once true it stays";
}

TEST_F(ViewportState, WithoutTheDefaultLightTheBindingsDecideShadows) {
    state().defaultLight = false;
    state().drawShadows = false;
    view().drawShadows = true;
    ASSERT_EQ(setViewport(viewport), TmStatus::kSuccess);
    EXPECT_FALSE(state().drawShadows);
    EXPECT_EQ(state().shadowMode, 0);
}

/// A shadow setting and what the render state gets from it.
struct ShadowCase {
    DrawAPI api;
    bool drawShadows;
    int resolutionOption;
    int modeOption;
    int resolution;
    int mode;
};

TEST_F(ViewportState, ShadowModeAndResolutionFollowTheOptions) {
    const ShadowCase cases[] = {
        {DrawAPI::kNone, false, 1, 1, 4096, 0},   {DrawAPI::kNone, true, 0, 1, 1024, 1},
        {DrawAPI::kNone, true, 1, 1, 2048, 1},    {DrawAPI::kOpenGL4, true, 2, 1, 4096, 2},
        {DrawAPI::kOpenGL4, true, 2, 0, 4096, 1}, {DrawAPI::kWebGL2, true, 1, 1, 2048, 1},
        {DrawAPI::kOpenGL4, true, 7, 1, 2048, 2},  // out of range: kept from the case before
    };
    int row = 0;
    for (const ShadowCase& c : cases) {
        state().api = c.api;
        view().drawShadows = c.drawShadows;
        options().shadowMapResolution = c.resolutionOption;
        options().shadowMode = c.modeOption;
        ASSERT_EQ(setViewport(viewport), TmStatus::kSuccess);
        EXPECT_EQ(state().shadowMapResolution, c.resolution) << "row " << row;
        EXPECT_EQ(state().shadowMode, c.mode) << "row " << row;
        ++row;
    }
}

TEST_F(ViewportState, TheProjectionsLastRowTellsAnOrthographicView) {
    Tumbra::Math::Matrix4d perspective(1.0);
    perspective[2][3] = -1.0;
    perspective[3][3] = 0.0;
    EXPECT_FALSE(Tumbra::Renderer3D::isOrthographic(perspective));
    EXPECT_TRUE(Tumbra::Renderer3D::isOrthographic(Tumbra::Math::Matrix4d(1.0)));
    Tumbra::Math::Matrix4d almost(1.0);
    almost[3][3] = 1.0 + 2e-6;
    EXPECT_FALSE(Tumbra::Renderer3D::isOrthographic(almost));
}

TEST_F(ViewportState, TheFrustumBoundsEncloseTheViewVolume) {
    // An orthographic box of half sizes 2 and 1, depth 1 to 9, seen from z = 10.
    TmRenderStateComponent& s = state();
    s.projectionMatrix = glm::ortho(-2.0, 2.0, -1.0, 1.0, 1.0, 9.0);
    s.viewMatrix = glm::translate(Tumbra::Math::Matrix4d(1.0), {0.0, 0.0, -10.0});
    Tumbra::Renderer3D::updateViewFrustum(s);
    EXPECT_TRUE(s.isOrthographic);
    const Tumbra::Math::Vector3d low(-2.0, -1.0, 1.0), high(2.0, 1.0, 9.0);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(s.frustumBoundingBox.minPos[axis], low[axis], 1e-9) << axis;
        EXPECT_NEAR(s.frustumBoundingBox.maxPos[axis], high[axis], 1e-9) << axis;
    }
}

}  // namespace
