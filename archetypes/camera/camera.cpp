#include "archetypes/camera/camera.h"

#include "archetypes/common/start_state.h"
#include "core/host/host_interface.h"

namespace Tumbra {

namespace {

/// The value when it compares below the bound, else the bound.
double atMost(double value, double bound) {
    return value < bound ? value : bound;
}

/// The value when it compares above the bound, else the bound.
double atLeast(double value, double bound) {
    return value > bound ? value : bound;
}

constexpr double kMostEase = 10.0;
constexpr double kMostDistance = 9999.0;
constexpr double kLeastDistance = 0.01;
constexpr double kLeastFov = 0.1;  ///< rad
constexpr double kLeastFar = 1.0;

void readTarget(ecs::entity camera, Host::Interface& host, TmCameraTargetComponent& target) {
    target.roll = host.getAngular(camera, "roll").value();
    target.yaw = host.getAngular(camera, "yaw").value();
    target.pitch = host.getAngular(camera, "pitch").value();
    target.distance = host.getLinear(camera, "distance");
    target.zoom = host.getScalar(camera, "zoom");
    target.easeFactor = host.getScalar(camera, "easeFactor");
    target.position = host.getLinear3(camera, "position");
}

void readLens(ecs::entity camera, Host::Interface& host, TmCameraComponent& lens) {
    lens.fov = host.getAngular(camera, "fov").value();
    lens.near = host.getLinear(camera, "near");
    lens.far = host.getLinear(camera, "far");
}

}  // namespace

void TmCamera::clampTarget(TmCameraTargetComponent& target) {
    target.easeFactor = atLeast(atMost(target.easeFactor, kMostEase), 0.0);
    target.distance = atLeast(atMost(target.distance, kMostDistance), kLeastDistance);
    target.zoom = atLeast(atMost(target.zoom, kMostDistance), kLeastDistance);
}

void TmCamera::clampLens(TmCameraComponent& lens) {
    lens.fov = atLeast(lens.fov, kLeastFov);
    lens.near = atLeast(lens.near, 0.0);
    lens.far = atLeast(lens.far, kLeastFar);
}

TmStatus TmCamera::compute(ecs::entity entity, TmProperty* property, Host::Interface* host) const {
    return StartState::compute(property, [&] {
        TmCameraTargetComponent& target = TmRegistry.get<TmCameraTargetComponent>(entity);
        readTarget(entity, *host, target);
        clampTarget(target);
        TmCameraComponent& lens = TmRegistry.get<TmCameraComponent>(entity);
        readLens(entity, *host, lens);
        clampLens(lens);
        lens.orthographic = host->getBoolean(entity, "orthographic");
        return true;
    });
}

}  // namespace Tumbra
