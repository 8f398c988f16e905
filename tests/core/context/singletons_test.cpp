#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context/application_selection.h"
#include "core/context/application_state.h"
#include "core/context/feature_flags.h"
#include "core/context/library_context.h"
#include "core/context/linear_unit.h"
#include "core/context/live_manipulator.h"
#include "core/context/main_thread.h"
#include "core/context/manipulator_state.h"
#include "core/context/notifications.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/context/selection_state.h"
#include "core/context/symmetry_settings.h"
#include "core/context/telemetry.h"
#include "core/context/texture_atlas.h"
#include "core/context/ui_invalidation.h"
#include "core/context/ui_state.h"
#include "core/context/up_axis.h"
#include "core/ecs/dispatcher.h"
#include "core/main/singletons.h"
#include "core/options/option_cache.h"
#include "core/resources/resource_group.h"

namespace {

/// One default: its name, its value as created and the value it must have.
struct Default {
    std::string field;
    double actual;
    double expected;
};

double number(Tumbra::ecs::entity e) {
    return Tumbra::ecs::to_integral(e);
}

template <typename E>
double number(E value) {
    return static_cast<double>(value);
}

constexpr double kNull = 4294967295.0;

/// Every scalar default of the singletons, read from the singletons that
/// start-up creates.
std::vector<Default> defaults() {
    using Tumbra::ecs::null;
    const auto& context = TmGlobals->get<TmContext>();
    const auto& render = TmGlobals->get<TmRenderStateComponent>();
    const auto& ui = TmGlobals->get<TmUIState>();
    const auto& appSelection = TmGlobals->get<Tumbra::TmApplicationSelection>();
    const auto& app = TmGlobals->get<TmApplicationStateComponent>();
    const auto& axis = TmGlobals->get<TmUpAxisIndex>();
    const auto& telemetry = TmGlobals->get<TmTelemetry>();
    const auto& selection = TmGlobals->get<TmSelection>();
    const auto& manipulator = TmGlobals->get<TmManipulator>();
    const auto& symmetry = TmGlobals->get<TmSymmetry>();
    const auto& live = TmGlobals->get<TmLiveManipulator>();
    const auto& unit = TmGlobals->get<TmLinearUnit>();
    const auto& flags = TmGlobals->get<TmFeatureFlags>();
    const auto& invalidation = TmGlobals->get<TmUiInvalidation>();
    const auto& textures = TmGlobals->get<_TmTextures>();
    const auto& atlas = TmGlobals->get<_TmTextureAtlas>();
    std::vector<Default> rows{
        {"context.state", number(context.state), 1},
        {"context.evaluatorHint", number(context.evaluatorHint), 2},
        {"context.evaluationMode", number(context.evaluationMode), 1},
        {"context.isPlugin", number(context.isPlugin), 0},
        {"render.api", number(render.api), 0},
        {"render.displayStyle", number(render.displayStyle), 3},
        {"render.shadowMode", number(render.shadowMode), 0},
        {"render.lightingModel", number(render.lightingModel), 1},
        {"render.isOrthographic", number(render.isOrthographic), 0},
        {"render.windowWidth", number(render.windowWidth), 0},
        {"render.viewportHeight", number(render.viewportHeight), 0},
        {"render.viewportEntity", number(render.viewportEntity), kNull},
        {"render.fieldOfView", render.fieldOfView, 1.5700000524520874},
        {"render.nearPlane", render.nearPlane, 10.0},
        {"render.farPlane", render.farPlane, 1000.0},
        {"render.cameraDistance", render.cameraDistance, 25.0},
        {"render.depthOffset", render.depthOffset, 0.001f},
        {"render.motionBlurScale", render.motionBlurScale, 0.5},
        {"render.lightDirection.x", render.lightDirection.x, 0.6f},
        {"render.lightDirection.y", render.lightDirection.y, -0.6f},
        {"render.lightDirection.z", render.lightDirection.z, -1.0},
        {"render.lightColor.y", render.lightColor.y, 1.0},
        {"render.lightSize", number(render.lightSize), 6},
        {"render.lightFollowsCamera", number(render.lightFollowsCamera), 1},
        {"render.lightDiffuseStrength", render.lightDiffuseStrength, 0.5},
        {"render.lightAmbientStrength", render.lightAmbientStrength, 0.6f},
        {"render.lightSpecularStrength", render.lightSpecularStrength, 0.05f},
        {"render.shadowMapResolution", number(render.shadowMapResolution), 4096},
        {"render.maxRayCountMillions", render.maxRayCountMillions, 5.0},
        {"render.denoiseImage", number(render.denoiseImage), 0},
        {"render.denoiseIterations", number(render.denoiseIterations), 4},
        {"render.pbrRoughness", render.pbrRoughness, 0.8},
        {"render.pbrMetallic", render.pbrMetallic, 0.1},
        {"render.environment", number(render.environment), 2},
        {"render.backgroundSky.g", render.backgroundSky.g, 0.6f},
        {"render.backgroundHorizon.r", render.backgroundHorizon.r, 0.16f},
        {"render.backgroundGround.b", render.backgroundGround.b, 0.2f},
        {"render.backgroundGround.a", render.backgroundGround.a, 1.0},
        {"render.smoothShading", number(render.smoothShading), 1},
        {"render.defaultLight", number(render.defaultLight), 1},
        {"render.drawShadows", number(render.drawShadows), 0},
        {"render.drawMotionBlur", number(render.drawMotionBlur), 1},
        {"render.drawSSAO", number(render.drawSSAO), 1},
        {"render.drawAnimation", number(render.drawAnimation), 0},
        {"ui.isWindowMaximised", number(ui.isWindowMaximised), 0},
        {"ui.windowCaptionHeight", ui.windowCaptionHeight, 0},
        {"appSelection.mask", number(appSelection.mask), 0},
        {"app.isBusy", number(app.isBusy), 0},
        {"app.timeHasPassed", number(app.timeHasPassed), 0},
        {"app.playbackRate", number(app.playbackRate), 24},
        {"app.refreshRate", number(app.refreshRate), 60},
        {"app.currentFrame", number(app.currentFrame), 0},
        {"app.previousFrame", number(app.previousFrame), 0},
        {"app.minFrame", number(app.minFrame), 0},
        {"app.maxFrame", number(app.maxFrame), 200},
        {"app.startFrame", number(app.startFrame), 0},
        {"app.endFrame", number(app.endFrame), 100},
        {"app.tick", number(app.tick), 0},
        {"app.currentTime", app.currentTime, 0},
        {"app.deltaTime", app.deltaTime, 0},
        {"app.playbackMode", number(app.playbackMode), 2},
        {"app.globalScale", app.globalScale, 1.0},
        {"app.dpiScale", app.dpiScale, 1.0},
        {"app.resolutionScale", app.resolutionScale, 1.0},
        {"axis[0]", number(axis.indices[0]), 0},
        {"axis[1]", number(axis.indices[1]), 1},
        {"axis[2]", number(axis.indices[2]), 2},
        {"telemetry.setup.minimum", telemetry.setupTime.minimum, 9.999999933815813e36},
        {"telemetry.setup.maximum", telemetry.setupTime.maximum, 0},
        {"telemetry.setup.factor", telemetry.setupTime.factor, 0.25},
        {"telemetry.compute.factor", telemetry.computeTime.factor, 0.05},
        {"telemetry.simulation.factor", telemetry.simulationTime.factor, 0.05},
        {"telemetry.rigid.minimum", number(telemetry.rigidCount.minimum), 2147483647},
        {"telemetry.constraint.last", number(telemetry.constraintCount.last), 0},
        {"telemetry.other.samples", number(telemetry.otherCount.samples), 1},
        {"telemetry.extra[2].minimum", telemetry.extraTimes[2].minimum, 9.999999933815813e36},
        {"telemetry.extra[2].factor", telemetry.extraTimes[2].factor, 0.05},
        {"selection.lead", number(selection.lead), kNull},
        {"selection.pressed", number(selection.pressed), kNull},
        {"selection.previous", number(selection.previous), kNull},
        {"notifications.enabled", number(TmGlobals->get<TmNotifications>().enabled), 1},
        {"manipulator.active", number(manipulator.active), 1},
        {"manipulator.solverEntity", number(manipulator.solverEntity), kNull},
        {"manipulator.wantCaptureMouse", number(manipulator.wantCaptureMouse), 0},
        {"manipulator.hovered", number(manipulator.hovered), kNull},
        {"manipulator.display.options", number(manipulator.display.options), 1},
        {"manipulator.display.help", number(manipulator.display.help), 1},
        {"manipulator.mode", number(manipulator.mode), 64},
        {"symmetry.enabled", number(symmetry.enabled), 1},
        {"symmetry.radius", symmetry.radius, 0.5},
        {"symmetry.candidateCount", number(symmetry.candidateCount), 0},
        {"symmetry.axis", number(symmetry.axis), 3},
        {"live.play", number(live.play), 0},
        {"live.grabbed", number(live.grabbed), kNull},
        {"live.translateOnly", number(live.translateOnly), 0},
        {"live.stiffness", live.stiffness, 1.0},
        {"live.dampingRatio", live.dampingRatio, 0.1f},
        {"live.tension", live.tension, 1.0},
        {"live.gravity", live.gravity, 1.0},
        {"live.dropDamping", live.dropDamping, 0.2f},
        {"live.airDensity", live.airDensity, 5.0},
        {"live.linearDamping", live.linearDamping, 5.0},
        {"live.angularDamping", live.angularDamping, 10.0},
        {"live.sleepThreshold", live.sleepThreshold, 0.1f},
        {"live.isSynchronised", number(live.isSynchronised), 0},
        {"live.tick", number(live.tick), 0},
        {"live.isRunning", number(live.isRunning), 0},
        {"unit.centimetersPerUnit", unit.centimetersPerUnit, 1.0},
        {"atlas.size.x", atlas.size.x, 0},
        {"atlas.cellSize.y", atlas.cellSize.y, 1.0},
        {"atlas.padding.x", atlas.padding.x, 1.0},
        {"textures.Icon2x.cellSize.x", textures.Icon2x.cellSize.x, 1.0},
        {"textures.Icon1x.handle", number(textures.Icon1x.handle == nullptr), 1},
    };
    for (std::size_t i = 0; i < invalidation.counters.size(); ++i)
        rows.push_back(
            {"invalidation[" + std::to_string(i) + "]", number(invalidation.counters[i]), 0});
    for (std::size_t i = 0; i < flags.flags.size(); ++i)
        rows.push_back({"flags[" + std::to_string(i) + "]", number(flags.flags[i]), 1});
    return rows;
}

class ContextSingletons : public ::testing::Test {
protected:
    void SetUp() override { Tumbra::Context::createSingletons(); }
};

}  // namespace

TEST_F(ContextSingletons, EveryDefaultIsAsSpecified) {
    for (const Default& row : defaults()) EXPECT_EQ(row.actual, row.expected) << row.field;
}

TEST_F(ContextSingletons, ContainersStringsAndMatricesStartAsSpecified) {
    EXPECT_EQ(TmGlobals, &TmRegistry.ctx());
    EXPECT_TRUE(TmGlobals->contains<Tumbra::ecs::dispatcher>());
    EXPECT_TRUE(TmGlobals->contains<Tumbra::ResourceGroup>());
    EXPECT_TRUE(TmGlobals->contains<TmOptionCache>());
    const auto& render = TmGlobals->get<TmRenderStateComponent>();
    for (const auto* matrix :
         {&render.projectionMatrix, &render.viewMatrix, &render.viewInverseMatrix,
          &render.viewProjectionMatrix, &render.viewProjectionTranspose,
          &render.previousViewProjectionMatrix})
        EXPECT_EQ(*matrix, Tumbra::Math::Matrix4d(1.0));
    EXPECT_EQ(render.frustumBoundingBox, TmBoundingBox{});
    for (float factor : render.viewportFactors) EXPECT_EQ(factor, 1.0f);
    EXPECT_EQ(TmGlobals->get<TmLinearUnit>().label, "cm");
    EXPECT_TRUE(TmGlobals->get<TmUIState>().focusedPanel.empty());
    EXPECT_TRUE(TmGlobals->get<Tumbra::TmApplicationSelection>().entities.empty());
    EXPECT_TRUE(TmGlobals->get<TmSelection>().selected.empty());
    EXPECT_TRUE(TmGlobals->get<TmSymmetry>().distances.empty());
    EXPECT_TRUE(TmGlobals->get<TmLiveManipulator>().maskedIds.empty());
    EXPECT_EQ(TmGlobals->get<TmMainThread>().id, std::this_thread::get_id());
}
