#include "archetypes/camera/viewport.h"

#include <algorithm>

#include "archetypes/common/start_state.h"
#include "core/components/camera_component.h"
#include "core/host/host_interface.h"
#include "core/logging/loggers.h"
#include "core/math/projection.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/common.h"
#include "scene/entities/entity_printer.h"
#include "scene/properties/property_block.h"

namespace Tumbra {

namespace {

spdlog::logger& warnings() {
    return Logging::acquire(TmLoggingName::kDefault);
}

/// The projection through the camera, or the previous one (with a warning)
/// when the camera has no lens or its projection is not finite. An
/// orthographic camera the renderer has not eased yet (current zoom still 0)
/// keeps it without one: its easing marks the viewport for a new projection.
Math::Matrix4d projectionThrough(ecs::entity viewport, const TmViewportComponent& settings) {
    const ecs::entity camera = settings.camera;
    const TmCameraComponent* lens = TmRegistry.try_get<TmCameraComponent>(camera);
    if (!lens) {
        warnings().warn("{}.camera is {}, which has no camera component: projection kept", viewport,
                        camera);
        return settings.projectionMatrix;
    }
    if (lens->orthographic && lens->zoom == 0.0) return settings.projectionMatrix;
    const Math::Matrix4d projection =
        TmViewport::projection(*lens, settings.width, settings.height);
    if (Math::isFinite(projection)) return projection;
    warnings().warn("{}: camera {} gives a projection that is not finite (fov {}, near {}, far "
                    "{}, zoom {}): projection kept",
                    viewport, camera, lens->fov, lens->near, lens->far, lens->zoom);
    return settings.projectionMatrix;
}

void readBackground(ecs::entity viewport, Host::Interface& host, TmViewportComponent& settings) {
    settings.backgroundColor = host.getColor(viewport, "backgroundColor");
    settings.backgroundSky = host.getColor(viewport, "backgroundSky");
    settings.backgroundHorizon = host.getColor(viewport, "backgroundHorizon");
    settings.backgroundGround = host.getColor(viewport, "backgroundGround");
}

void readDrawFlags(ecs::entity viewport, Host::Interface& host, TmViewportComponent& settings) {
    settings.drawGrid = host.getBoolean(viewport, "drawGrid");
    settings.drawShadows = host.getBoolean(viewport, "drawShadows");
    settings.drawSSAO = host.getBoolean(viewport, "drawSSAO");
    settings.drawShaded = host.getBoolean(viewport, "drawShaded");
    settings.smoothShading = host.getBoolean(viewport, "smoothShading");
    settings.lightFollowsCamera = host.getBoolean(viewport, "lightFollowsCamera");
}

void readLighting(ecs::entity viewport, Host::Interface& host, TmViewportComponent& settings) {
    settings.lightSize = host.getInteger(viewport, "lightSize");
    settings.maxRayCountMillions = host.getScalar(viewport, "maxRayCountMillions");
    settings.denoiseImage = host.getBoolean(viewport, "denoiseImage");
    settings.denoiseIterations = host.getInteger(viewport, "denoiseIterations");
    settings.pbrRoughness = host.getScalar(viewport, "pbrRoughness");
    settings.pbrMetallic = host.getScalar(viewport, "pbrMetallic");
    settings.lightAmbientStrength = host.getScalar(viewport, "lightAmbientStrength");
    settings.lightSpecularStrength = host.getScalar(viewport, "lightSpecularStrength");
    settings.lightDiffuseStrength = host.getScalar(viewport, "lightDiffuseStrength");
    settings.lightDirection = Math::Vector3f(host.getScalar3(viewport, "lightDirection"));
    settings.lightColor = host.getColor(viewport, "lightColor");
    settings.environment = static_cast<TmRenderEnvironment>(host.getEnum(viewport, "environment"));
}

}  // namespace

Math::Matrix4d TmViewport::projection(const TmCameraComponent& camera, std::int32_t width,
                                      std::int32_t height) {
    const double w = width;
    const double h = height;
    if (camera.orthographic) return Math::orthographicProjection(w, h, camera.zoom);
    const double aspect = w / std::max(h, 1.0);
    return Math::perspectiveProjection(camera.fov, aspect, camera.near, camera.far);
}

TmStatus TmViewport::compute(ecs::entity entity, TmProperty* property,
                             Host::Interface* host) const {
    return StartState::compute(property, [&] {
        TmViewportComponent& settings = TmRegistry.get<TmViewportComponent>(entity);
        settings.camera = host->getEntity(entity, "camera");
        settings.lightingModel =
            static_cast<TmLightingModel>(host->getEnum(entity, "lightingModel"));
        settings.width = host->getInteger(entity, "width");
        settings.height = host->getInteger(entity, "height");
        settings.x = host->getInteger(entity, "x");
        settings.y = host->getInteger(entity, "y");
        if (TmRegistry.valid(settings.camera))
            settings.projectionMatrix = projectionThrough(entity, settings);
        readBackground(entity, *host, settings);
        readDrawFlags(entity, *host, settings);
        readLighting(entity, *host, settings);
        return true;
    });
}

void TmViewport::onPropertyConnected(TmPropertyConnectedEvent event) const {
    if (event.property != "cameraState") return;
    auto* block = TmRegistry.try_get<TmPropertyBlock>(event.entity);
    auto* camera = block ? dynamic_cast<TmEntityProperty*>(block->findProperty("camera")) : nullptr;
    if (!camera) return;
    const ecs::entity source = Common::getInputConnection(event.entity, "cameraState");
    if (source == TmArchetype::kCamera)
        camera->setValue(source);
    else
        warnings().warn("{}.cameraState connected by unsupported entity: {}", event.entity, source);
}

}  // namespace Tumbra
