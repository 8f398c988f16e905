#include "simulation/bullet/shapes/create_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "core/math/rotation.h"
#include "core/shared/archetype_component.h"
#include "scene/entities/entity_printer.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/hull_computer.h"
#include "simulation/bullet/shapes/margins.h"
#include "simulation/mass/solids.h"
#include "simulation/tolerances.h"

namespace Tumbra::geometry {

namespace {

using Physics::ShapeList;
using Physics::ShapeRecord;

/// A shape and its mass at density 1; no shape when it cannot be made.
struct Made {
    std::unique_ptr<btCollisionShape> shape;
    Mass::MassProperties unitMass;
};

bool positive(double value) {
    return std::isfinite(value) && value > 0.0;
}

Made refused(ecs::entity entity, const char* what, double value) {
    Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kPhysicsSystem)
        << "createShapes(): " << entity << " gets no " << what << " " << value << std::endl;
    return {};
}

Made box(ecs::entity entity, const Math::Vector3f& extents, const Math::Vector3d& absolute) {
    Math::Vector3d half;
    for (int i = 0; i != 3; ++i) {
        half[i] = std::max(static_cast<float>(extents[i] * absolute[i]) * 0.5f, 0.001f);
        if (!positive(half[i])) return refused(entity, "box of half extent", half[i]);
    }
    auto shape = std::make_unique<btBoxShape>(Physics::toBt(half));
    shape->setMargin(Physics::collisionMargin(std::min({half.x, half.y, half.z})));
    return {std::move(shape), Mass::box(half)};
}

Made sphere(ecs::entity entity, float radius) {
    if (!positive(radius)) return refused(entity, "sphere of radius", radius);
    return {std::make_unique<btSphereShape>(radius), Mass::sphere(radius)};
}

/// A capsule along X; its length runs along the scale's Y axis when
/// `capsuleLengthAlongY`, else along its X axis.
Made capsule(ecs::entity entity, const TmGeometryDescriptionComponent& d,
             const Math::Vector3d& absolute) {
    const bool alongY = d.capsuleLengthAlongY;
    const float radius = d.radius * static_cast<float>(alongY ? absolute.x : absolute.y);
    const float halfHeight = 0.5f * d.length * static_cast<float>(alongY ? absolute.y : absolute.x);
    if (!positive(radius)) return refused(entity, "capsule of radius", radius);
    if (!(std::isfinite(halfHeight) && halfHeight >= 0.0f))
        return refused(entity, "capsule of half height", halfHeight);
    return {std::make_unique<btCapsuleShapeX>(radius, 2.0f * halfHeight),
            Mass::capsuleX(radius, halfHeight)};
}

/// The smallest distance from the hull's centre of mass to its planes.
double innerRadius(const Physics::CookedConvexMesh& mesh) {
    double radius = std::numeric_limits<double>::infinity();
    for (const Physics::HullPolygon& polygon : mesh.polygons)
        radius = std::min(radius,
                          -(Math::dot(Math::Vector3d(polygon.plane), mesh.unitMass.centerOfMass) +
                            polygon.plane.w));
    return radius;
}

/// How far the core lies inside every plane of the hull scaled by s: the
/// least inward distance over the planes (the hull computer shrinks each
/// plane by about the amount asked).
double leastShrink(const Physics::CookedConvexMesh& mesh, float s,
                   const std::vector<Math::Vector3d>& core) {
    double shrink = std::numeric_limits<double>::infinity();
    for (const Physics::HullPolygon& polygon : mesh.polygons) {
        const Math::Vector3d normal(polygon.plane);
        double reach = -std::numeric_limits<double>::infinity();
        for (const Math::Vector3d& v : core) reach = std::max(reach, Math::dot(normal, v));
        shrink = std::min(shrink, -(reach + polygon.plane.w * s));
    }
    return std::max(shrink, 0.0);
}

/// The hull scaled by s. Bullet's surface lies the margin outside the points,
/// so the points are the hull shrunk by the margin: the shape keeps its size.
Made convex(ecs::entity entity, const Physics::CookedConvexMesh& mesh, float s) {
    if (!positive(s)) return refused(entity, "convex shape at a mesh scale of", s);
    std::vector<Math::Vector3d> points;
    points.reserve(mesh.vertices.size());
    for (const Math::Vector3d& v : mesh.vertices) points.push_back(v * static_cast<double>(s));
    std::vector<Math::Vector3d> core =
        Physics::computePolygonHull(points, Physics::collisionMargin(innerRadius(mesh) * s))
            .vertices;
    if (core.size() < 4) core = points;
    auto shape = std::make_unique<btConvexHullShape>();
    shape->setMargin(leastShrink(mesh, s, core));
    for (const Math::Vector3d& p : core) shape->addPoint(Physics::toBt(p), false);
    shape->recalcLocalAabb();
    return {std::move(shape), Mass::scaled(mesh.unitMass, s)};
}

Made plane() {
    return {std::make_unique<btStaticPlaneShape>(btVector3(1, 0, 0), 0), Mass::MassProperties{}};
}

void add(ShapeList& shapes, Made made, const std::shared_ptr<const Physics::Material>& material,
         bool hard) {
    if (!made.shape) return;
    ShapeRecord record;
    record.hard = hard;
    record.material = material;
    record.unitMass = made.unitMass;
    shapes.add(std::move(made.shape), std::move(record));
}

bool isMesh(TmGeometryType type) {
    return type == TmGeometryType::kConvexHull || type == TmGeometryType::kTaperedCapsule;
}

void addPrimary(ShapeList& shapes, const ShapeSource& source,
                const TmGeometryDescriptionComponent& d,
                const std::shared_ptr<const Physics::Material>& material, float s) {
    const Math::Vector3d& absolute = source.scale.absolute;
    switch (d.type) {
    case TmGeometryType::kBox:
        return add(shapes, box(source.entity, d.extents, absolute), material, false);
    case TmGeometryType::kSphere:
        return add(shapes, sphere(source.entity, static_cast<float>(d.radius * absolute.x)),
                   material, false);
    case TmGeometryType::kCapsule:
    case TmGeometryType::kCylinder:
        return add(shapes, capsule(source.entity, d, absolute), material, false);
    case TmGeometryType::kConvexHull:
    case TmGeometryType::kTaperedCapsule:
        for (const ConvexMesh& piece : source.convexMeshes)
            if (!piece.hard && piece.mesh)
                add(shapes, convex(source.entity, *piece.mesh, s), material, false);
        return;
    case TmGeometryType::kPlane:
        return add(shapes, plane(), material, false);
    default:
        return;
    }
}

/// The description's offset (times the signed scale and s) and rotation, in
/// single precision.
btTransform localPose(const ShapeSource& source, float s) {
    const Math::Vector3f offset(source.description.offset * source.scale.value *
                                static_cast<double>(s));
    const Math::Quaterniond q = Math::toQuaternion(source.description.rotation);
    const btQuaternion rotation(static_cast<float>(q.x), static_cast<float>(q.y),
                                static_cast<float>(q.z), static_cast<float>(q.w));
    return btTransform(rotation, btVector3(offset.x, offset.y, offset.z));
}

void setFilters(ShapeRecord& record, const ShapeSource& source, float s) {
    const TmRigidComponent& rigid = source.rigid;
    record.contactOffset = contactOffset(rigid, s);
    if (rigid.collisionGroup > 0)
        record.simulationFilter.word2 = static_cast<std::uint32_t>(rigid.collisionGroup);
    record.simulationFilter.word3 = (rigid.collide ? Physics::kCollideBit : 0u) |
                                    (rigid.enableCCD ? Physics::kContinuousCollisionBit : 0u);
    record.queryFilter = {source.note ? 0u : Physics::kRaycastBit, 0, 0, 0};
}

}  // namespace

ShapeList createShapes(const ShapeSource& source,
                       const std::shared_ptr<const Physics::Material>& material, float s) {
    TmGeometryDescriptionComponent d = source.description;
    if (s != 1.0f) {
        d.length *= s;
        d.radius *= s;
        d.extents *= s;
    }
    ShapeList shapes;
    addPrimary(shapes, source, d, material, s);
    for (const ConvexMesh& piece : source.convexMeshes)
        if (piece.hard && piece.mesh)
            add(shapes, convex(source.entity, *piece.mesh, s), Physics::defaultMaterial(), true);
    const bool posed = !isMesh(d.type);
    for (std::size_t i = 0; i != shapes.size(); ++i) {
        if (posed) shapes.setLocalPose(i, localPose(source, s));
        setFilters(shapes.record(i), source, s);
    }
    return shapes;
}

float contactOffset(const TmRigidComponent& rigid, float s) {
    return Physics::kToleranceLength * rigid.thickness /
           (rigid.useSceneScaleForThickness ? s : 1.0f);
}

ShapeList createShapes(ecs::entity entity, const std::shared_ptr<const Physics::Material>& material,
                       float s) {
    const auto* pieces = TmRegistry.try_get<std::vector<ConvexMesh>>(entity);
    const ShapeSource source{
        .entity = entity,
        .description = TmRegistry.get<TmGeometryDescriptionComponent>(entity),
        .scale = TmRegistry.get<TmScaleComponent>(entity),
        .convexMeshes =
            pieces ? std::span<const ConvexMesh>(*pieces) : std::span<const ConvexMesh>(),
        .rigid = TmRegistry.get<TmRigidComponent>(entity),
        .note = entity == TmArchetype::kNote,
    };
    return createShapes(source, material, s);
}

}  // namespace Tumbra::geometry
