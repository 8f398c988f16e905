#include "scene/transforms/matrix_queries.h"

#include "archetypes/components/origin_component.h"
#include "archetypes/components/pivot_component.h"
#include "archetypes/components/scale_component.h"
#include "core/context/registry.h"

namespace Tumbra::Scene {
namespace {

void report(TmStatus* status, TmStatus value) {
    if (status) *status = value;
}

// The matrix member of the entity's component of type T, or the identity.
template <typename T>
Math::Matrix4d componentMatrix(ecs::entity entity, TmStatus* status) {
    const T* component = TmRegistry.try_get<T>(entity);
    report(status, component ? TmStatus::kSuccess : TmStatus::kFailure);
    return component ? component->matrix : Math::Matrix4d(1.0);
}

}  // namespace

Math::Matrix4d originMatrix(ecs::entity entity, TmStatus* status) {
    return componentMatrix<TmOriginComponent>(entity, status);
}

Math::Matrix4d scaleMatrix(ecs::entity entity, TmStatus* status) {
    return componentMatrix<TmScaleComponent>(entity, status);
}

Math::Vector3d pivot(ecs::entity entity) {
    return TmRegistry.get<TmPivotComponent>(entity).rotatePivot;
}

}  // namespace Tumbra::Scene
