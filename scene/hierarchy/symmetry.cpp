#include "scene/hierarchy/symmetry.h"

#include <cstdint>
#include <optional>
#include <ostream>

#include "core/components/geometry_description_component.h"
#include "core/components/origin_component.h"
#include "core/context/registry.h"
#include "core/logging/output_streams.h"
#include "core/math/transform.h"
#include "core/math/vector.h"
#include "core/shared/archetype_component.h"
#include "scene/entities/current_scene.h"
#include "scene/hierarchy/parenting.h"
#include "scene/transforms/buffer_matrices.h"

namespace Tumbra::Scene {

namespace {

bool isOriginAxis(TmSymmetryAxis axis) {
    return axis >= TmSymmetryAxis::kOriginX && axis <= TmSymmetryAxis::kOriginZ;
}

/// The centre of the entity's shape under the axis's matrix; none for an
/// entity without a shape description, or without an origin matrix for an
/// origin axis.
std::optional<Math::Vector3d> shapeCentre(ecs::entity entity, ecs::entity scene,
                                          TmSymmetryAxis axis) {
    const auto* shape = TmRegistry.try_get<TmGeometryDescriptionComponent>(entity);
    if (!shape) return std::nullopt;
    Math::Matrix4d matrix{1.0};
    if (isOriginAxis(axis)) {
        const auto* origin = TmRegistry.try_get<TmOriginComponent>(entity);
        if (!origin) return std::nullopt;
        matrix = origin->matrix;
    } else {
        matrix = restMatrix(entity, scene);
    }
    return Math::translation(Math::preTranslate(matrix, shape->offset));
}

Math::Vector3d mirrored(Math::Vector3d centre, TmSymmetryAxis axis) {
    centre[static_cast<std::int32_t>(axis) % 3] *= -1.0;
    return centre;
}

}  // namespace

ecs::entity findSymmetrical(ecs::entity entity, TmSymmetryAxis axis) {
    if (entity != TmArchetype::kMarker) return ecs::null;
    const ecs::entity scene = getCurrentScene();
    if (scene != TmArchetype::kSolver) return ecs::null;
    TmSymmetry& settings = TmGlobals->get<TmSymmetry>();
    const double tolerance = settings.radius / static_cast<float>(getSceneScale(scene));
    if (axis == TmSymmetryAxis::kSymmetryAxisLast) axis = settings.axis;
    if (axis < TmSymmetryAxis::kWorldX || axis >= TmSymmetryAxis::kSymmetryAxisLast) {
        *_TmWarning() << "Invalid symmetry axis: '" << static_cast<std::int32_t>(axis) << "'"
                      << std::endl;
        return ecs::null;
    }
    const std::optional<Math::Vector3d> centre = shapeCentre(entity, scene, axis);
    if (!centre) return ecs::null;
    const Math::Vector3d target = mirrored(*centre, axis);

    std::int32_t count = 0;
    ecs::entity latest = ecs::null, nearest = ecs::null;
    double latestDistance = 0.0, nearestDistance = 0.0;
    for (const ecs::entity other : findHierarchy(entity)) {
        if (other == entity) continue;
        const std::optional<Math::Vector3d> otherCentre = shapeCentre(other, scene, axis);
        if (!otherCentre) continue;
        const double distance = Math::distance(*otherCentre, target);
        if (distance >= tolerance) continue;
        if (count++ == 0 || distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
        latest = other;
        latestDistance = distance;
    }
    settings.candidateCount = count;
    return count < 2 || latestDistance == nearestDistance ? latest : nearest;
}

}  // namespace Tumbra::Scene
