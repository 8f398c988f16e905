#include "render/backend/projections.h"

#include "core/components/drawable_component.h"
#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/options/option_cache.h"

namespace Tumbra::Render {

namespace {

const TmRenderStateComponent& renderState() {
    return TmGlobals->get<TmRenderStateComponent>();
}

}  // namespace

Math::Vector2d worldToViewport(const Math::Vector4d& point) {
    const TmRenderStateComponent& state = renderState();
    const Math::Vector4d clip = state.viewProjectionMatrix * point;
    if (clip.w <= 0.0) return {-1.0, -1.0};
    const double x = clip.x / clip.w;
    const double y = clip.y / clip.w;
    return {(1.0 + x) * 0.5 * state.viewportWidth, (1.0 - y) * 0.5 * state.viewportHeight};
}

Math::Vector2d worldToViewport(const Math::Vector3d& point) {
    return worldToViewport(Math::Vector4d(point, 1.0));
}

Math::Vector3d getViewAxis(const Math::Matrix4d& matrix) {
    const Math::Matrix4d& toWorld = renderState().viewInverseMatrix;
    const Math::Vector3d view = Math::normalize(-Math::Vector3d(toWorld[2]));
    return {Math::dot(Math::Vector3d(matrix[0]), view), Math::dot(Math::Vector3d(matrix[1]), view),
            Math::dot(Math::Vector3d(matrix[2]), view)};
}

double getDrawScale(ecs::entity entity) {
    const TmDrawableComponent* drawable = TmRegistry.try_get<TmDrawableComponent>(entity);
    return TmGlobals->get<TmOptionCache>().scale * (drawable ? drawable->drawScale : 1.0);
}

}  // namespace Tumbra::Render
