#include "scene/transforms/matrix_queries.h"

#include "core/components/geometry_description_component.h"
#include "core/components/origin_component.h"
#include "core/components/pivot_component.h"
#include "core/components/scale_component.h"
#include "core/context/registry.h"
#include "core/math/transform.h"
#include "scene/transforms/buffer_matrices.h"
#include "scene/transforms/status_report.h"

namespace Tumbra::Scene {
namespace {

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

Math::Matrix4d scaledRestMatrix(ecs::entity entity, ecs::entity scene, TmStatus* status) {
    TmStatus restStatus = TmStatus::kSuccess;
    Math::Matrix4d m = restMatrix(entity, scene, &restStatus);
    if (restStatus != TmStatus::kSuccess) return Math::Matrix4d(1.0);
    m = m * scaleMatrix(entity);
    Math::preTranslate(m, pivot(entity));
    report(status, TmStatus::kSuccess);
    return m;
}

Math::Matrix4d shapeMatrix(ecs::entity entity, ecs::entity scene, TmStatus* status) {
    const auto* shape = TmRegistry.try_get<TmGeometryDescriptionComponent>(entity);
    if (!shape) {
        report(status, TmStatus::kFailure);
        return Math::Matrix4d(1.0);
    }
    // A failed rest matrix is the identity.
    Math::Matrix4d m = restMatrix(entity, scene);
    Math::preTranslate(m, shape->offset);
    Math::preRotate(m, shape->rotation);
    report(status, TmStatus::kSuccess);
    return m;
}

}  // namespace Tumbra::Scene
