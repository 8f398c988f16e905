#include "simulation/bullet/cooking/create_convex_mesh.h"

#include <array>
#include <limits>
#include <vector>

#include "core/logging/loggers.h"
#include "simulation/bullet/cooking/cook_convex_mesh.h"
#include "simulation/cooking/convex_mesh_desc_valid.h"

namespace Tumbra::geometry {

namespace {

using Physics::ConvexCookingResult;

constexpr Physics::CookingParams kCookingParams{};

/// The stored polygons as the description reads them; false when their index
/// bases do not fit its 16 bits.
bool storedPolygons(const TmMeshComponent& mesh, std::vector<HullPolygonDesc>& polygons) {
    std::size_t base = 0;
    for (std::size_t p = 0; p != mesh.convexPolyVerts.size(); ++p) {
        const std::uint32_t count = mesh.convexPolyVerts[p];
        if (base + count > std::numeric_limits<std::uint16_t>::max()) return false;
        HullPolygonDesc polygon;
        if (p < mesh.convexPlanes.size())
            for (int i = 0; i != 4; ++i)
                polygon.plane[i] = static_cast<float>(mesh.convexPlanes[p][i]);
        polygon.vertexCount = static_cast<std::uint16_t>(count);
        polygon.indexBase = static_cast<std::uint16_t>(base);
        polygons.push_back(polygon);
        base += count;
    }
    return true;
}

std::shared_ptr<const Physics::CookedConvexMesh> refuse(const std::string& reason,
                                                        const char* result) {
    TmLoggingStream& warning =
        Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kPhysicsSystem);
    if (!reason.empty()) warning << "createConvexMesh(): " << reason << std::endl;
    warning << result << std::endl;
    return nullptr;
}

}  // namespace

std::shared_ptr<const Physics::CookedConvexMesh>
createConvexMesh(const TmGeometryDescriptionComponent& description, const TmMeshComponent& mesh,
                 bool computeHull) {
    std::vector<std::array<float, 3>> points;
    points.reserve(mesh.vertices.size());
    for (const Math::Vector3d& v : mesh.vertices)
        points.push_back(
            {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)});

    ConvexMeshDesc desc;
    desc.points = {static_cast<std::uint32_t>(points.size()), 3 * sizeof(float), points.data()};
    desc.flags.computeConvex = true;
    if (description.quantisedCount >= 4) {
        desc.flags.quantizeInput = true;
        desc.quantizedCount = static_cast<std::uint32_t>(description.quantisedCount);
    }
    desc.flags.checkZeroAreaTriangles = description.checkZeroAreaTriangles;
    desc.vertexLimit = static_cast<std::uint16_t>(description.vertexLimit);
    desc.polygonLimit = 255;

    std::vector<HullPolygonDesc> polygons;
    if (!computeHull) {
        desc.flags.computeConvex = false;
        if (!storedPolygons(mesh, polygons))
            return refuse("the stored polygons have more than 65535 indices",
                          "PxConvexMeshCooking: Something unrecoverable happened");
        desc.polygons = {static_cast<std::uint32_t>(polygons.size()), sizeof(HullPolygonDesc),
                         polygons.empty() ? nullptr : polygons.data()};
        desc.indices = {static_cast<std::uint32_t>(mesh.convexIndices.size()),
                        sizeof(std::uint32_t),
                        mesh.convexIndices.empty() ? nullptr : mesh.convexIndices.data()};
    }
    if (!_isPxConvexMeshDescValid(desc)) return nullptr;

    Physics::ConvexCooking cooking = Physics::cookConvexMesh(desc, kCookingParams);
    switch (cooking.result) {
    case ConvexCookingResult::kSuccess:
    case ConvexCookingResult::kPolygonsLimitReached:
        return std::move(cooking.mesh);
    case ConvexCookingResult::kZeroAreaTestFailed:
        return refuse(cooking.reason, "PxConvexMeshCooking: Zero area test failed");
    case ConvexCookingResult::kFailure:
        break;
    }
    return refuse(cooking.reason, "PxConvexMeshCooking: Something unrecoverable happened");
}

}  // namespace Tumbra::geometry
