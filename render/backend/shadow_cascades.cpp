#include "render/backend/shadow_cascades.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "render/backend/backend_state.h"
#include "render/backend/util3d.h"

namespace Tumbra::Renderer3D::Backend {

namespace {

Cascades& cascades() {
    return backendState().cascades;
}

/// The light's direction, or straight down when it has no length.
Math::Vector3d directionOf(const Math::Vector3d& light) {
    const double length = Math::length(light);
    return length > 0.0 && std::isfinite(length) ? light / length : Math::Vector3d(0, -1, 0);
}

/// The orthographic projection of the view-space box x in [left, right],
/// y in [bottom, top], depth -z in [nearPlane, farPlane] onto clip space
/// (OpenGL, z from -1 at the near plane to 1 at the far plane).
Math::Matrix4d orthographic(double left, double right, double bottom, double top, double nearPlane,
                            double farPlane) {
    Math::Matrix4d projection(1.0);
    projection[0][0] = 2.0 / (right - left);
    projection[1][1] = 2.0 / (top - bottom);
    projection[2][2] = -2.0 / (farPlane - nearPlane);
    projection[3] =
        Math::Vector4d(-(right + left) / (right - left), -(top + bottom) / (top - bottom),
                       -(farPlane + nearPlane) / (farPlane - nearPlane), 1.0);
    return projection;
}

}  // namespace

const std::vector<float>& getShadowCascadeLevels() {
    static const std::vector<float> levels = [] {
        std::vector<float> splits;
        for (std::uint32_t i = 1; i <= getShadowMapCascadeCount(); ++i)
            splits.push_back(
                float(10.0 * std::pow(100.0, double(i) / double(getShadowMapCascadeCount()))));
        return splits;
    }();
    return levels;
}

const std::vector<Math::Matrix4f>& getLightSpaceMatrices() {
    return cascades().matrices;
}

const std::vector<std::vector<const RenderItem*>>& getShadowMapCascadeRenderItems() {
    return cascades().casters;
}

std::array<Math::Vector3d, 8> frustumSlice(const std::array<Math::Vector3d, 8>& corners,
                                           const Math::Matrix4d& view, double nearDepth,
                                           double farDepth) {
    std::array<Math::Vector3d, 8> slice;
    for (std::size_t i = 0; i < 4; ++i) {
        const Math::Vector3d& from = corners[i];
        const Math::Vector3d& to = corners[i + 4];
        const double fromDepth = -(view * Math::Vector4d(from, 1.0)).z;
        const double toDepth = -(view * Math::Vector4d(to, 1.0)).z;
        const double span = toDepth - fromDepth;
        const auto at = [&](double depth) {
            return span != 0.0 ? from + (to - from) * ((depth - fromDepth) / span) : from;
        };
        slice[i] = at(nearDepth);
        slice[i + 4] = at(farDepth);
    }
    return slice;
}

Math::Matrix4d lightRotation(const Math::Vector3d& lightDirection) {
    const Math::Vector3d forward = directionOf(lightDirection);
    const Math::Vector3d up =
        std::abs(forward.y) > 0.99 ? Math::Vector3d(0, 0, 1) : Math::Vector3d(0, 1, 0);
    const Math::Vector3d side = Math::normalize(Math::cross(forward, up));
    const Math::Vector3d realUp = Math::cross(side, forward);
    Math::Matrix4d rotation(1.0);
    for (int column = 0; column < 3; ++column) {
        rotation[column][0] = side[column];
        rotation[column][1] = realUp[column];
        rotation[column][2] = -forward[column];
    }
    return rotation;
}

bool shades(const Aabb& slice, const Aabb& caster) {
    // The light looks down -z: larger z lies towards the light.
    return !caster.empty() && caster.max.x >= slice.min.x && caster.min.x <= slice.max.x &&
           caster.max.y >= slice.min.y && caster.min.y <= slice.max.y &&
           caster.max.z >= slice.min.z;
}

Math::Matrix4d lightSpaceMatrix(const Aabb& slice, const Math::Matrix4d& rotation,
                                const std::vector<Aabb>& casters) {
    float towardsLight = slice.max.z;
    for (const Aabb& caster : casters)
        if (shades(slice, caster)) towardsLight = std::max(towardsLight, caster.max.z);
    // A slice of no depth (the far plane on the last split) or width (a
    // degenerate camera) still gets a box.
    const auto widen = [](float low, float high) {
        return high > low ? std::pair<double, double>{low, high}
                          : std::pair<double, double>{low - 1e-3, low + 1e-3};
    };
    const auto [left, right] = widen(slice.min.x, slice.max.x);
    const auto [bottom, top] = widen(slice.min.y, slice.max.y);
    const double nearPlane = -double(towardsLight);
    const double farPlane = std::max(-double(slice.min.z), nearPlane + 1e-3);
    return orthographic(left, right, bottom, top, nearPlane, farPlane) * rotation;
}

void prepareShadowCascades(const std::vector<RenderItem>& lit, const std::vector<Aabb>& boxes,
                           const Math::Vector3f& lightDirection) {
    const TmRenderStateComponent& state = TmGlobals->get<TmRenderStateComponent>();
    const std::array<Math::Vector3d, 8> corners =
        Util3D::GetFrustumCornersWorldSpace2(state.projectionMatrix, state.viewMatrix);
    const Math::Matrix4d rotation = lightRotation(Math::Vector3d(lightDirection));
    Cascades& frame = cascades();
    std::vector<Aabb>& casters = frame.casterBoxes;
    casters.clear();
    for (const Aabb& box : boxes) casters.push_back(transformBounds(box, rotation));

    std::vector<double> bounds{state.nearPlane};
    for (float split : getShadowCascadeLevels()) bounds.push_back(split);
    bounds.push_back(std::max(double(state.farPlane), bounds.back()));

    frame.matrices.clear();
    frame.casters.resize(getShadowMapCascadeCount());
    for (std::size_t range = 0; range + 1 < bounds.size(); ++range) {
        Aabb slice;
        for (const Math::Vector3d& corner :
             frustumSlice(corners, state.viewMatrix, bounds[range], bounds[range + 1]))
            slice.expand(Math::Vector3f(rotation * Math::Vector4d(corner, 1.0)));
        frame.matrices.emplace_back(lightSpaceMatrix(slice, rotation, casters));
        if (range >= frame.casters.size()) continue;
        std::vector<const RenderItem*>& list = frame.casters[range];
        list.clear();
        // An item without bounds may shade any cascade.
        for (std::size_t i = 0; i < lit.size(); ++i)
            if (casters[i].empty() || shades(slice, casters[i])) list.push_back(&lit[i]);
    }
}

void clearShadowCascades() {
    Cascades& frame = cascades();
    frame.matrices.clear();
    for (std::vector<const RenderItem*>& list : frame.casters) list.clear();
}

}  // namespace Tumbra::Renderer3D::Backend
