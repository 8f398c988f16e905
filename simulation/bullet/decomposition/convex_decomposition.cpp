// HACD merges the mesh's triangles into clusters, cheapest merge first,
// where the decomposition the settings describe splits a voxel grid. How
// each setting reaches it:
// - maxConvexHulls: HACD stops merging at a cluster count or at the concavity,
//   whichever comes first. A first run merges within the concavity down to a
//   single cluster; when it leaves more hulls than allowed, a second run
//   merges regardless of the concavity down to the count. Parts of the mesh
//   further apart than the connect distance never merge, so a mesh of many
//   separate parts may keep more hulls.
// - minVolumePercentError: the concavity allowed (how deep a piece's surface
//   may lie below its hull), as that percentage of the mesh's largest extent.
// - maxVerticesPerHull: the vertex limit of each hull.
// - shrinkWrap: always in effect, since HACD's hull vertices are mesh vertices.
// - asyncDecomposition: HACD has no threads of its own, and its library-wide
//   state allows one decomposition at a time: it runs on the caller's thread.
// - resolution, fillMode, minEdgeLength: HACD has no voxels; not used.
// - maxRecursionDepth, findBestPlane: HACD splits nothing; not used.
#include "simulation/bullet/decomposition/convex_decomposition.h"

#include <algorithm>
#include <limits>
#include <mutex>

#include <HACD/hacdHACD.h>

#include "core/debug/assert.h"

namespace Tumbra::Physics {

namespace {

using HacdPoint = HACD::Vec3<HACD::Real>;
using HacdTriangle = HACD::Vec3<long>;

/// HACD's weights assume data spread over this many units.
constexpr double kHacdExtent = 1000.0;
/// HACD's own value: parts closer than 3 % of the extent may merge.
constexpr double kConnectDistance = 30.0;
/// HACD's own weights of a piece's compactness and volume in its merge cost.
constexpr double kCompacityWeight = 0.1;
constexpr double kVolumeWeight = 0.1;
constexpr double kUnboundedConcavity = std::numeric_limits<double>::max();

/// The mesh moved and scaled for HACD: q = (p - centre) · factor.
struct HacdMesh {
    std::vector<HacdPoint> points;
    std::vector<HacdTriangle> triangles;
    Math::Vector3d centre{0.0};
    double factor = 1.0;
};

HacdMesh hacdMesh(std::span<const float> points, std::span<const std::uint32_t> triangles) {
    HacdMesh mesh;
    const std::size_t n = points.size() / 3;
    Math::Vector3d low(std::numeric_limits<double>::max());
    Math::Vector3d high(std::numeric_limits<double>::lowest());
    for (std::size_t i = 0; i != n; ++i) {
        const Math::Vector3d p(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    if (n != 0) {
        mesh.centre = (low + high) * 0.5;
        const Math::Vector3d size = high - low;
        const double extent = std::max({size.x, size.y, size.z});
        if (extent > 0.0) mesh.factor = kHacdExtent / extent;
    }
    mesh.points.reserve(n);
    for (std::size_t i = 0; i != n; ++i)
        mesh.points.emplace_back((points[3 * i] - mesh.centre.x) * mesh.factor,
                                 (points[3 * i + 1] - mesh.centre.y) * mesh.factor,
                                 (points[3 * i + 2] - mesh.centre.z) * mesh.factor);
    mesh.triangles.reserve(triangles.size() / 3);
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        TM_ASSERT(triangles[t] < n && triangles[t + 1] < n && triangles[t + 2] < n,
                  "every triangle index names a point");
        mesh.triangles.emplace_back(triangles[t], triangles[t + 1], triangles[t + 2]);
    }
    return mesh;
}

/// One HACD run down to `clusters` hulls within the concavity (HACD units).
std::optional<std::vector<HullPoints>> run(HacdMesh& mesh, std::size_t clusters, double concavity,
                                           std::uint32_t maxVertices) {
    HACD::HACD hacd;
    hacd.SetPoints(mesh.points.data());
    hacd.SetNPoints(mesh.points.size());
    hacd.SetTriangles(mesh.triangles.data());
    hacd.SetNTriangles(mesh.triangles.size());
    hacd.SetCallBack(nullptr);
    hacd.SetScaleFactor(kHacdExtent);
    hacd.SetConnectDist(kConnectDistance);
    hacd.SetCompacityWeight(kCompacityWeight);
    hacd.SetVolumeWeight(kVolumeWeight);
    // Triangle centres count in the concavity: a coarse mesh has too few
    // vertices to show where it is concave.
    hacd.SetAddFacesPoints(true);
    hacd.SetAddExtraDistPoints(false);
    hacd.SetAddNeighboursDistPoints(false);
    hacd.SetNClusters(clusters);
    hacd.SetConcavity(concavity);
    hacd.SetNVerticesPerCH(maxVertices);
    if (!hacd.Compute(/*fullCH=*/false, /*exportDistPoints=*/false)) return std::nullopt;

    std::vector<HullPoints> hulls;
    for (std::size_t c = 0; c != hacd.GetNClusters(); ++c) {
        std::vector<HacdPoint> points(hacd.GetNPointsCH(c));
        std::vector<HacdTriangle> triangles(hacd.GetNTrianglesCH(c));
        if (points.empty() || triangles.empty() || !hacd.GetCH(c, points.data(), triangles.data()))
            continue;
        HullPoints& hull = hulls.emplace_back();
        hull.reserve(points.size());
        for (const HacdPoint& q : points)
            hull.push_back(Math::Vector3d(q.X(), q.Y(), q.Z()) / mesh.factor + mesh.centre);
    }
    return hulls;
}

}  // namespace

std::optional<std::vector<HullPoints>>
decomposeConvex(std::span<const float> points, std::span<const std::uint32_t> triangles,
                const ConvexDecompositionParameters& parameters) {
    // Process-wide: HACD keeps state of its own that two calls must not share.
    static std::mutex hacdState;
    const std::lock_guard lock(hacdState);
    HacdMesh mesh = hacdMesh(points, triangles);
    const double concavity = parameters.minVolumePercentError / 100.0 * kHacdExtent;
    auto hulls = run(mesh, 1, concavity, parameters.maxVerticesPerHull);
    if (hulls && hulls->size() > parameters.maxConvexHulls)
        hulls = run(mesh, parameters.maxConvexHulls, kUnboundedConcavity,
                    parameters.maxVerticesPerHull);
    return hulls;
}

}  // namespace Tumbra::Physics
