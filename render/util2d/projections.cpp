#include "render/util2d/projections.h"

#include <cmath>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/backend/projections.h"

namespace Tumbra::Util2D {

namespace {

constexpr double kAxisEpsilon = 1e-6;

const TmRenderStateComponent& renderState() {
    return TmGlobals->get<TmRenderStateComponent>();
}

Math::Vector3d cameraPosition(const TmRenderStateComponent& state) {
    return Math::Vector3d(state.viewInverseMatrix[3]);
}

}  // namespace

Math::Vector3d WorldToViewport(const Math::Vector4d& point) {
    const TmRenderStateComponent& state = renderState();
    if ((state.viewProjectionMatrix * point).w <= 0.0) return {-1.0, -1.0, 0.0};
    const Math::Vector2d pixel = Render::worldToViewport(point);
    return {pixel.x + state.viewportPositionX, pixel.y + state.viewportPositionY, 0.0};
}

Math::Vector3d WorldToViewport(const Math::Vector3d& point) {
    return WorldToViewport(Math::Vector4d(point, 1.0));
}

ImVec2 ToImVec2(const Math::Vector3d& point) {
    return ImVec2(float(point.x), float(point.y));
}

Math::Vector3d ToTmVector(const ImVec2& point) {
    return {point.x, point.y, 0.0};
}

void ViewportToWorld(double x, double y, Math::Vector3d& nearOut, Math::Vector3d& farOut) {
    const TmRenderStateComponent& state = renderState();
    const double width = state.viewportWidth;
    const double height = state.viewportHeight;
    const Math::Vector4d ndc(2.0 * x / width - 1.0, 2.0 * (height - y) / height - 1.0, -0.5, 1.0);
    const Math::Vector4d unprojected = Math::inverse(state.viewProjectionMatrix) * ndc;
    const Math::Vector3d point = Math::Vector3d(unprojected) / unprojected.w;
    nearOut = cameraPosition(state);
    farOut = state.isOrthographic ? nearOut + point : point;
}

Math::Vector3d GetMousePos3D(const Math::Vector3d& mouse, const Math::Vector3d& planePoint,
                             const Math::Vector3d& planeNormal) {
    Math::Vector3d nearPoint;
    Math::Vector3d farPoint;
    ViewportToWorld(mouse.x, mouse.y, nearPoint, farPoint);
    const TmRenderStateComponent& state = renderState();
    if (!state.isOrthographic) {
        const Math::Vector3d direction = farPoint - nearPoint;
        const double t =
            Math::dot(planePoint - nearPoint, planeNormal) / Math::dot(direction, planeNormal);
        return nearPoint + t * direction;
    }
    Math::Vector3d intersect = farPoint - nearPoint;
    const Math::Vector3d view = -Math::Vector3d(state.viewInverseMatrix[2]);
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(view[axis]) > kAxisEpsilon) {
            intersect[axis] = planePoint[axis];
            break;
        }
    }
    return intersect;
}

bool LinePlaneIntersection(const Math::Vector3d& planeNormal, const Math::Vector3d& planePoint,
                           const Math::Vector3d& lineStart, const Math::Vector3d& lineEnd,
                           Math::Vector3d& point, float& t) {
    const Math::Vector3d segment = lineEnd - lineStart;
    const double along =
        Math::dot(planePoint - lineStart, planeNormal) / Math::dot(segment, planeNormal);
    point = lineStart + along * segment;
    t = float(along);
    return along >= 0.0 && along <= 1.0;
}

}  // namespace Tumbra::Util2D
