#include "render/scene/viewport_state.h"

#include <cmath>

#include "core/components/camera_component.h"
#include "core/components/viewport_component.h"
#include "core/context/registry.h"
#include "core/options/option_cache.h"
#include "render/backend/util3d.h"

namespace Tumbra::Renderer3D {

namespace {

using DisplayStyle = TmRenderStateComponent::DisplayStyle;
using DrawAPI = TmRenderStateComponent::DrawAPI;

/// Pixels of a cascaded shadow map by the option "shadowMapResolution".
constexpr std::int32_t kShadowMapResolutions[] = {1024, 2048, 4096};

void copyView(TmRenderStateComponent& state, const TmViewportComponent& view,
              const TmCameraComponent& camera, ecs::entity viewport) {
    state.viewportWidth = view.width;
    state.viewportHeight = view.height;
    state.viewportPositionX = view.x;
    state.viewportPositionY = view.y;
    state.projectionMatrix = view.projectionMatrix;
    state.viewMatrix = camera.viewMatrix;
    state.viewInverseMatrix = camera.viewInverseMatrix;
    state.viewProjectionMatrix = state.projectionMatrix * state.viewMatrix;
    state.viewProjectionTranspose = Math::transpose(state.viewProjectionMatrix);
    state.nearPlane = float(camera.near);
    state.farPlane = float(camera.far);
    state.cameraDistance = float(camera.distance);
    state.fieldOfView = camera.fov;
    state.viewportEntity = viewport;
    state.displayStyle =
        view.drawShaded ? DisplayStyle::kDisplayShaded : DisplayStyle::kDisplayWireFrame;
    state.lightingModel = view.lightingModel;
    state.environment = TmRenderEnvironment(view.environment);
    state.backgroundSky = view.backgroundSky;
    state.backgroundHorizon = view.backgroundHorizon;
    state.backgroundGround = view.backgroundGround;
}

void copyShading(TmRenderStateComponent& state, const TmViewportComponent& view,
                 const TmOptionCache& options) {
    state.drawMotionBlur = state.drawMotionBlur || options.drawMotionBlur;
    state.motionBlurScale = float(options.motionBlurScale);
    state.lightDiffuseStrength = float(view.lightDiffuseStrength);
    state.lightAmbientStrength = float(view.lightAmbientStrength);
    state.lightSpecularStrength = float(view.lightSpecularStrength);
    state.smoothShading = view.smoothShading;
    state.drawAnimation = options.drawAnimation;
    state.lightSize = view.lightSize;
    state.maxRayCountMillions = view.maxRayCountMillions;
    state.denoiseImage = view.denoiseImage;
    state.denoiseIterations = view.denoiseIterations;
    state.pbrRoughness = view.pbrRoughness;
    state.pbrMetallic = view.pbrMetallic;
    state.drawSSAO = view.drawSSAO;
    if (state.defaultLight) {
        state.drawShadows = view.drawShadows;
        state.lightFollowsCamera = view.lightFollowsCamera;
        state.lightDirection = view.lightDirection;
        state.lightColor = {view.lightColor.r, view.lightColor.g, view.lightColor.b};
    }
}

void chooseShadows(TmRenderStateComponent& state, const TmOptionCache& options) {
    if (!state.drawShadows) {
        state.shadowMode = 0;
        return;
    }
    const std::int32_t resolution = options.shadowMapResolution;
    if (resolution >= 0 && resolution <= 2)
        state.shadowMapResolution = kShadowMapResolutions[resolution];
    state.shadowMode = state.api == DrawAPI::kOpenGL4 && options.shadowMode != 0 ? 2 : 1;
}

}  // namespace

TmStatus setViewport(ecs::entity viewport) {
    const auto* view = TmRegistry.try_get<TmViewportComponent>(viewport);
    if (!view || !TmRegistry.valid(view->camera)) return TmStatus::kFailure;
    const auto* camera = TmRegistry.try_get<TmCameraComponent>(view->camera);
    if (!camera) return TmStatus::kFailure;
    TmRenderStateComponent& state = TmGlobals->get<TmRenderStateComponent>();
    copyView(state, *view, *camera, viewport);
    if (state.displayStyle == DisplayStyle::kDisplayWireFrame) return TmStatus::kSuccess;
    const TmOptionCache& options = TmGlobals->get<TmOptionCache>();
    copyShading(state, *view, options);
    chooseShadows(state, options);
    return TmStatus::kSuccess;
}

bool isOrthographic(const Math::Matrix4d& projection) {
    constexpr double kTolerance = 1e-6;
    return std::abs(projection[2][3]) <= kTolerance &&
           std::abs(projection[3][3] - 1.0) <= kTolerance;
}

void updateViewFrustum(TmRenderStateComponent& state) {
    state.isOrthographic = isOrthographic(state.projectionMatrix);
    const auto corners =
        Util3D::GetFrustumCornersWorldSpace2(state.projectionMatrix, state.viewMatrix);
    state.frustumBoundingBox = Util3D::ComputeAABB2({corners.begin(), corners.end()});
}

}  // namespace Tumbra::Renderer3D
