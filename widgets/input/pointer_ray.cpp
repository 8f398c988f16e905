#include "widgets/input/pointer_ray.h"

#include <cmath>
#include <limits>

#include "core/components/camera_component.h"
#include "core/components/rest_component.h"
#include "core/components/solver_component.h"
#include "core/components/viewport_component.h"
#include "core/context/registry.h"
#include "core/math/transform.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/defaults.h"
#include "scene/properties/property_block.h"
#include "simulation/dispatch/physics_system.h"

namespace Tumbra::MouseInput {

namespace {

using Math::Vector3d;
using Math::Vector4d;

constexpr double kOrthographicTolerance = 1e-6;

ecs::entity activeViewport(ecs::entity scene) {
    const ecs::entity viewport =
        TmRegistry.get<TmPropertyBlock>(scene).getEntity("activeViewport", ecs::null);
    return TmRegistry.valid(viewport) ? viewport : Scene::getDefault(TmDefault::kViewport1);
}

Vector3d unproject(const Math::Matrix4d& inverse, double x, double y, double z) {
    const Vector4d h = inverse * Vector4d(x, y, z, 1.0);
    return Vector3d(h) / h.w;
}

/// Column 2, row 3 near 0 and column 3, row 3 near 1: no perspective divide.
bool isOrthographic(const Math::Matrix4d& projection) {
    return std::abs(projection[2][3]) <= kOrthographicTolerance &&
           std::abs(projection[3][3] - 1.0) <= kOrthographicTolerance;
}

}  // namespace

void _viewportToWorld(Device& device) {
    const ecs::entity viewport = activeViewport(Scene::getCurrentScene());
    const auto& view = TmRegistry.get<TmViewportComponent>(viewport);
    if (!TmRegistry.valid(view.camera)) return;
    const auto& camera = TmRegistry.get<TmCameraComponent>(view.camera);
    const Math::Matrix4d inverse = Math::invert(view.projectionMatrix * camera.viewMatrix);
    const double ndcX = double(device.mousePosition.x - view.x) / view.width * 2.0 - 1.0;
    const double ndcY = 1.0 - double(device.mousePosition.y - view.y) / view.height * 2.0;
    device.nearPosition = unproject(inverse, ndcX, ndcY, -1.0);
    device.farPosition = isOrthographic(view.projectionMatrix)
                             ? device.nearPosition - Vector3d(camera.viewInverseMatrix[2])
                             : unproject(inverse, ndcX, ndcY, 1.0);
}

PointerRay pointerRay(const Device& device) {
    const ecs::entity scene = Scene::getCurrentScene();
    PointerRay ray;
    const float scale = TmRegistry.get<TmSolverComponent>(scene).sceneScale;
    ray.scale = scale;
    ray.inverseScale = static_cast<double>(1.0f / scale);
    ray.origin = Math::transformPoint(Math::invert(TmRegistry.get<TmRestComponent>(scene).matrix),
                                      device.nearPosition);
    // Before the first ray the points are equal: no direction, rather than NaN.
    if (device.farPosition != device.nearPosition)
        ray.direction = Math::normalize(device.farPosition - device.nearPosition);
    return ray;
}

Vector3d pointAlong(const PointerRay& ray, double distance) {
    return (ray.scale * ray.origin + distance * ray.direction) * ray.inverseScale;
}

TmRaycastHit raycast(const Device& device) {
    if (device.nearPosition == device.farPosition) return {};
    const PointerRay ray = pointerRay(device);
    TmRaycastHit hit = PhysicsSystem::raycast(Scene::getCurrentScene(), ray.scale * ray.origin,
                                              ray.direction, std::numeric_limits<float>::max());
    if (hit.entity == ecs::null) return hit;
    hit.position *= ray.inverseScale;
    hit.relativePosition *= ray.inverseScale;
    return hit;
}

TmRaycastHit raycast() {
    return raycast(TmGlobals->get<Device>());
}

}  // namespace Tumbra::MouseInput
