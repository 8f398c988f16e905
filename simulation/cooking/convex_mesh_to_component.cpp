#include "simulation/cooking/convex_mesh_to_component.h"

#include <span>

#include "core/logging/loggers.h"

namespace Tumbra::geometry {

namespace {

/// The polygon's vertex indices, or an empty span when they lie outside the
/// mesh's index or vertex lists.
std::span<const std::uint32_t> polygonIndices(const Physics::CookedConvexMesh& mesh,
                                              const Physics::HullPolygon& polygon) {
    const std::size_t end = std::size_t{polygon.indexBase} + polygon.vertexCount;
    if (polygon.vertexCount == 0 || end > mesh.indices.size()) return {};
    const std::span<const std::uint32_t> indices(mesh.indices.data() + polygon.indexBase,
                                                 polygon.vertexCount);
    for (const std::uint32_t index : indices)
        if (index >= mesh.vertices.size()) return {};
    return indices;
}

void appendFan(TmConvexMeshComponent& record, std::span<const std::uint32_t> polygon) {
    const std::uint32_t i0 = polygon[0];
    for (std::size_t k = 2; k < polygon.size(); ++k) {
        const std::uint32_t ik = polygon[k], previous = polygon[k - 1];
        record.indices.insert(record.indices.end(), {ik, i0, previous});
        record.lines.insert(record.lines.end(), {i0, ik, ik, previous, previous, i0});
    }
}

}  // namespace

TmConvexMeshComponent PxConvexMeshToComponent(const Physics::CookedConvexMesh& mesh, bool hard) {
    for (const Physics::HullPolygon& polygon : mesh.polygons) {
        if (polygonIndices(mesh, polygon).empty()) {
            Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kPhysicsSystem)
                << "PxConvexMeshToComponent(): Couldn't get polygon data.." << std::endl;
            return {};
        }
    }
    TmConvexMeshComponent record;
    record.vertices = mesh.vertices;
    record.normals.assign(mesh.vertices.size(), Math::Vector3d(0.0));
    for (const Physics::HullPolygon& polygon : mesh.polygons) {
        const std::span<const std::uint32_t> indices = polygonIndices(mesh, polygon);
        record.convexIndices.insert(record.convexIndices.end(), indices.begin(), indices.end());
        record.convexPolyVerts.push_back(polygon.vertexCount);
        record.convexPlanes.push_back(polygon.plane);
        const Math::Vector3d normal(polygon.plane);
        for (const std::uint32_t index : indices) record.normals[index] += normal;
        appendFan(record, indices);
    }
    for (Math::Vector3d& normal : record.normals) {
        const double length = Math::length(normal);
        if (length > 0.0) normal /= length;
    }
    record.hard = hard;
    return record;
}

TmHullComponent PxConvexMeshToHull(const Physics::CookedConvexMesh& mesh) {
    TmHullComponent hull;
    hull.vertices = mesh.vertices;
    for (const Physics::HullPolygon& polygon : mesh.polygons) {
        const std::span<const std::uint32_t> indices = polygonIndices(mesh, polygon);
        if (indices.empty()) continue;
        hull.planes.push_back(polygon.plane);
        hull.polygons.push_back(polygon.vertexCount);
        hull.polygons.insert(hull.polygons.end(), indices.begin(), indices.end());
    }
    return hull;
}

}  // namespace Tumbra::geometry
