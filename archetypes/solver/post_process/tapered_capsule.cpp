#include "archetypes/solver/post_process/tapered_capsule.h"

#include <cmath>
#include <utility>
#include <vector>

#include "archetypes/solver/post_process/post_process.h"
#include "archetypes/solver/post_process/shape_frame.h"
#include "core/components/geometry_description_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/mesh_component.h"
#include "core/components/scale_component.h"
#include "core/components/tapered_capsule_component.h"
#include "core/context/registry.h"
#include "core/math/transform.h"
#include "geometry/sphere.h"
#include "scene/hierarchy/parenting.h"

namespace Tumbra::PostProcess {
namespace {

/// The child's shape when it is a tapered capsule, else null.
const TmGeometryDescriptionComponent* taperedShape(ecs::entity child) {
    const auto* shape = TmRegistry.try_get<TmGeometryDescriptionComponent>(child);
    return shape && shape->type == TmGeometryType::kTaperedCapsule ? shape : nullptr;
}

/// The end radius (scene units, unscaled) of the marker's capsule.
float endRadius(ecs::entity marker, const TmGeometryDescriptionComponent& shape) {
    if (!TmRegistry.get<TmMarkerUIComponent>(marker).shapeRadiusEndFromChild)
        return shape.radiusEnd;
    const std::vector<ecs::entity> children = Scene::getChildren(marker);
    if (children.size() != 1) return shape.radiusEnd;
    const TmGeometryDescriptionComponent* child = taperedShape(children.front());
    return child ? child->radius : shape.radiusEnd;
}

/// Whether the marker's first child takes the end sphere of the chain.
bool childTakesEnd(ecs::entity marker) {
    if (!TmRegistry.get<TmMarkerUIComponent>(marker).shapeRadiusEndFromChild) return false;
    const std::vector<ecs::entity> children = Scene::getChildren(marker);
    return !children.empty() && taperedShape(children.front());
}

}  // namespace

void buildTaperedCapsule(ecs::entity marker) {
    const auto& shape = TmRegistry.get<TmGeometryDescriptionComponent>(marker);
    const auto& scale = TmRegistry.get<TmScaleComponent>(marker);
    const float radiusEnd = endRadius(marker, shape);
    const Math::Vector3d& sa = scale.absolute;
    TmMeshComponent generated = Geometry::CSphere(static_cast<float>(sa.x) * shape.length,
                                                  shape.radius * sa.y, radiusEnd * sa.y, 0);
    TmMeshComponent piece;
    piece.vertices = std::move(generated.vertices);
    piece.indices = std::move(generated.indices);
    piece.normals = std::move(generated.normals);
    const Math::Matrix4d frame = shapeFrame(shape, scale);
    for (Math::Vector3d& v : piece.vertices) v = Math::transformPoint(frame, v);
    auto& pieces = TmRegistry.emplace_or_replace<std::vector<TmMeshComponent>>(marker);
    pieces.clear();
    pieces.push_back(std::move(piece));
    _updateTaperedCapsuleComponent(marker, radiusEnd);
}

void _updateTaperedCapsuleComponent(ecs::entity marker, float radiusEnd) {
    auto& capsule = TmRegistry.get<TmTaperedCapsuleComponent>(marker);
    capsule.points.clear();
    const auto& shape = TmRegistry.get<TmGeometryDescriptionComponent>(marker);
    const auto& scale = TmRegistry.get<TmScaleComponent>(marker);
    const Math::Vector3d& sa = scale.absolute;
    const double lengthScale = shape.capsuleLengthAlongY ? sa.y : sa.x;
    const double radiusScale = shape.capsuleLengthAlongY ? sa.x : sa.y;
    const double length = lengthScale * shape.length;
    const double r0 = radiusScale * shape.radius;
    const double r1 = radiusScale * radiusEnd;
    // A chain of spheres of no size has no spheres (the count would divide by 0).
    const double spacing = (r0 + r1) * 0.5;
    if (!(spacing > 0.0) || !std::isfinite(length / spacing)) return;
    const Math::Matrix4d frame = shapeFrame(shape, scale);
    const bool skipLast = childTakesEnd(marker);
    const int n = static_cast<int>(length / spacing) * capsule.spheresPerRadius;
    // Below 0 (a negative length) c would be 0 or less and divide by it.
    if (n < 0) return;
    const int c = n + 1;
    for (int i = 0; i <= c; ++i) {
        if (i == c && skipLast) break;
        const double t = static_cast<double>(i) / c;
        const double x = -length / 2.0 + i * length / c;
        capsule.points.push_back(
            {Math::transformPoint(frame, Math::Vector3d(x, 0.0, 0.0)), r0 + t * (r1 - r0)});
    }
}

}  // namespace Tumbra::PostProcess
