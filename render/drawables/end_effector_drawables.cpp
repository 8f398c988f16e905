#include "render/drawables/end_effector_drawables.h"

#include "core/components/end_effector_component.h"
#include "core/context/registry.h"
#include "render/backend/immediate/immediate.h"

namespace Tumbra::Renderer3D {

namespace {

constexpr TmColor kPoint{0.2f, 0.2f, 0.2f, 1.0f};
constexpr TmColor kNormal{1.0f, 0.0f, 0.0f, 1.0f};

void submitPoint(const Math::Vector3d& point, const Math::Vector3d& normal, bool withNormal) {
    Immediate::setColor(kPoint);
    Immediate::SphereFilled(point, 0.2f);
    if (!withNormal || Math::length(normal) <= 0.001) return;
    Immediate::setColor(kNormal);
    Immediate::Line(point, point + Math::normalize(normal));
}

}  // namespace

void submitEndEffectors(const TmAnimationSample& animation) {
    Immediate::setLineThickness(1.0f);
    for (const auto& [entity, drive] : animation.drives) {
        const auto* effector = TmRegistry.try_get<TmEndEffectorComponent>(entity);
        if (!effector || effector->type == TmEndEffectorComponent::kOff) continue;
        const bool normals = effector->type != TmEndEffectorComponent::kPosition;
        submitPoint(effector->contactSurfacePoint1, effector->contactSurfaceNormal1, normals);
        if (effector->type != TmEndEffectorComponent::kContactArea) continue;
        submitPoint(effector->contactSurfacePoint2, effector->contactSurfaceNormal2, normals);
        submitPoint(effector->contactSurfacePoint3, effector->contactSurfaceNormal3, normals);
        submitPoint(effector->contactSurfacePoint4, effector->contactSurfaceNormal4, normals);
    }
}

}  // namespace Tumbra::Renderer3D
