#include "render/scene/camera_easing.h"

#include <cmath>
#include <numbers>

#include "core/context/registry.h"
#include "core/math/rotation.h"
#include "scene/properties/property_block.h"

namespace Tumbra::Renderer5D {

namespace {

constexpr double kAngleDegrees = 0.01;
constexpr double kDistance = 0.01;
constexpr double kZoom = 0.0001;
constexpr double kPosition = 0.01;

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

bool angleAway(double target, double current) {
    return std::abs(degrees(target - current)) >= kAngleDegrees;
}

/// Moves `value` by the fraction of the way left; snaps within `threshold`.
void ease(double& value, double target, double factor, double threshold) {
    value += (target - value) * factor;
    if (std::abs(target - value) < threshold) value = target;
}

void easeAngle(double& value, double target, double factor) {
    value += (target - value) * factor;
    if (!angleAway(target, value)) value = target;
}

Math::Matrix4d cameraMatrix(const TmCameraComponent& camera) {
    const Math::Vector3d x(1.0, 0.0, 0.0), y(0.0, 1.0, 0.0), z(0.0, 0.0, 1.0);
    const Math::Quaterniond rotation = glm::angleAxis(camera.roll, z) *
                                       glm::angleAxis(camera.yaw, y) *
                                       glm::angleAxis(camera.pitch, x);
    Math::Matrix4d matrix = Math::toMatrix(rotation);
    matrix[3] =
        Math::Vector4d(camera.position + rotation * Math::Vector3d(0.0, 0.0, camera.distance), 1.0);
    return matrix;
}

}  // namespace

bool isAway(const TmCameraTargetComponent& target, const TmCameraComponent& camera) {
    bool away = angleAway(target.roll, camera.roll) || angleAway(target.yaw, camera.yaw) ||
                angleAway(target.pitch, camera.pitch) ||
                std::abs(target.distance - camera.distance) >= kDistance ||
                std::abs(target.zoom - camera.zoom) >= kZoom;
    for (int axis = 0; axis < 3; ++axis)
        away = away || std::abs(target.position[axis] - camera.position[axis]) >= kPosition;
    return away;
}

void easeToward(const TmCameraTargetComponent& target, TmCameraComponent& camera) {
    const double e = target.easeFactor;
    if (e > 0.0) {
        easeAngle(camera.roll, target.roll, e);
        easeAngle(camera.yaw, target.yaw, e);
        easeAngle(camera.pitch, target.pitch, e);
        ease(camera.distance, target.distance, e, kDistance);
        ease(camera.zoom, target.zoom, e, kZoom);
        camera.position += (target.position - camera.position) * e;
    } else {
        camera.roll = target.roll;
        camera.yaw = target.yaw;
        camera.pitch = target.pitch;
        camera.distance = target.distance;
        camera.zoom = target.zoom;
        camera.position = target.position;
    }
    camera.viewInverseMatrix = cameraMatrix(camera);
    camera.viewMatrix = Math::inverse(camera.viewInverseMatrix);
}

void easeCameras() {
    TmRegistry.storage<TmCameraTargetComponent>().each(
        [](ecs::entity entity, TmCameraTargetComponent& target) {
            auto* camera = TmRegistry.try_get<TmCameraComponent>(entity);
            if (!camera || !isAway(target, *camera)) return;
            easeToward(target, *camera);
            if (auto* block = TmRegistry.try_get<TmPropertyBlock>(entity))
                block->setInteger("startState", 1);
        });
}

}  // namespace Tumbra::Renderer5D
