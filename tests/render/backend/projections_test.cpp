#include <gtest/gtest.h>

#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "core/api/render_immediate.h"
#include "core/components/drawable_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/context/context_state.h"
#include "core/context/manipulator_state.h"
#include "render/backend/backend_fixture.h"
#include "render/backend/viewport_drawables.h"

namespace {

using BackendTest::DrawAPI;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector2d;
using Tumbra::Math::Vector3d;
using Tumbra::Math::Vector4d;
using Tumbra::Render::ViewportDrawables;

using BackendProjections = BackendTest::BackendFixture;

// A camera at (0, 0, 10) looking down -z with a 90-degree square view onto
// a 200 x 100 viewport.
void lookDownMinusZ(TmRenderStateComponent& s) {
    const Matrix4d projection = glm::perspective(std::numbers::pi / 2.0, 1.0, 1.0, 100.0);
    s.viewInverseMatrix = glm::translate(Matrix4d(1.0), Vector3d(0, 0, 10));
    s.viewMatrix = Tumbra::Math::inverse(s.viewInverseMatrix);
    s.viewProjectionMatrix = projection * s.viewMatrix;
    s.viewportWidth = 200;
    s.viewportHeight = 100;
}

TEST_F(BackendProjections, WorldToViewportGivesPixelsFromTheTopLeft) {
    lookDownMinusZ(state());
    struct Case {
        Vector4d point;
        Vector2d pixel;
    };
    for (const Case& c : {Case{{0, 0, 0, 1}, {100, 50}}, Case{{10, 10, 0, 1}, {200, 0}},
                          Case{{-5, -10, 0, 1}, {50, 100}}, Case{{0, 0, 20, 1}, {-1, -1}},
                          Case{{0, 0, 10, 1}, {-1, -1}}, Case{{0, 0, 0, 2}, {100, 50}}}) {
        const Vector2d pixel = TmRenderWorldToViewport(c.point);
        EXPECT_NEAR(pixel.x, c.pixel.x, 1e-9) << c.point.x << " " << c.point.y << " " << c.point.z;
        EXPECT_NEAR(pixel.y, c.pixel.y, 1e-9) << c.point.x << " " << c.point.y << " " << c.point.z;
    }
    EXPECT_EQ(TmRenderWorldToViewport(Vector3d(10, 10, 0)),
              TmRenderWorldToViewport(Vector4d(10, 10, 0, 1)));
}

TEST_F(BackendProjections, ViewAxisAndDrawScale) {
    lookDownMinusZ(state());
    const Matrix4d m = glm::scale(
        glm::rotate(Matrix4d(1.0), std::numbers::pi / 2.0, Vector3d(0, 1, 0)), Vector3d(2.0));
    // Turned a quarter about Y: x points along -z, the view direction, z along +x.
    const Vector3d axis = TmRenderGetViewAxis(m);
    EXPECT_NEAR(axis.x, 2.0, 1e-12);
    EXPECT_NEAR(axis.y, 0.0, 1e-12);
    EXPECT_NEAR(axis.z, 0.0, 1e-12);

    const auto entity = TmRegistry.create();
    EXPECT_EQ(TmRenderGetDrawScale(entity), 1.0) << "no drawable: the option alone";
    TmRegistry.emplace<TmDrawableComponent>(entity).drawScale = 0.5;
    options().scale = 3.0;
    EXPECT_EQ(TmRenderGetDrawScale(entity), 1.5);
}

// The sixteen flags, as the 2D overlays read their bits: word 0 bit 16
// constraints; word 1 bits 0, 8 and 24 centres of mass, fields, hierarchy.
TEST_F(BackendProjections, ViewportDrawablesConsolidateSolverOptionsAndMode) {
    const auto solver = TmRegistry.create();
    EXPECT_EQ(Tumbra::Render::consolidateViewportDrawables(solver).words(),
              (std::array<std::uint64_t, 2>{0x000000010100'0101ull, 0x0000000000000100ull}))
        << "defaults: shapes, limits (playback), both fixed flags; fields";

    TmSolverDrawableComponent& draws = TmRegistry.emplace<TmSolverDrawableComponent>(solver);
    draws.drawComs = draws.drawHierarchy = draws.drawBuffer = true;
    draws.drawContacts = draws.drawInertia = draws.drawGhosts = draws.drawTrajectories = true;
    options().drawTrajectories = options().drawAnimationShaded = options().drawAnimationOutline =
        true;
    state().displayStyle = TmRenderStateComponent::DisplayStyle::kDisplayWireFrame;
    TmManipulator& manipulator = TmGlobals->get<TmManipulator>();
    manipulator.active = true;
    manipulator.mode = TmMode::kLiveMode;
    const ViewportDrawables all = Tumbra::Render::consolidateViewportDrawables(solver);
    EXPECT_EQ(all.words()[0], 0x0101010101010101ull);
    EXPECT_EQ(all.words()[1], 0x0001010101010101ull) << "the last flag is never set";
    EXPECT_EQ(all.words()[0] >> 16 & 1, 1u);
    EXPECT_EQ(all.words()[1] >> 24 & 1, 1u);

    manipulator.mode = TmMode::kShapeMode;
    options().drawMarkers = false;
    const ViewportDrawables shape = Tumbra::Render::consolidateViewportDrawables(solver);
    EXPECT_FALSE(shape.markers);
    EXPECT_FALSE(shape.limits) << "no limits in Shape Mode";
    EXPECT_FALSE(shape.animationShaded) << "only in Live Mode";
    draws.drawLimits = TmDrawLimits::kNever;
    manipulator.mode = TmMode::kLimitMode;
    EXPECT_FALSE(Tumbra::Render::consolidateViewportDrawables(solver).limits);
    draws.drawLimits = TmDrawLimits::kAlways;
    options().drawLimits = 0;
    EXPECT_FALSE(Tumbra::Render::consolidateViewportDrawables(solver).limits);
    state().displayStyle = TmRenderStateComponent::DisplayStyle::kDisplayShaded;
    EXPECT_FALSE(Tumbra::Render::consolidateViewportDrawables(solver).constraints);
}

}  // namespace
