#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include <BulletCollision/CollisionShapes/btConvexTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btConvexHull.h>

#include "core/context/stopwatch.h"
#include "simulation/bullet/cooking/create_convex_mesh.h"

using namespace Tumbra;

namespace {

constexpr std::size_t kPoints = 2000;
constexpr std::int16_t kVertexLimit = 64;

/// kPoints points on the unit sphere, each pushed out by up to 1 %, so that
/// every one is a vertex of the input hull.
std::vector<Math::Vector3d> hullPoints() {
    std::vector<Math::Vector3d> points;
    const double golden = std::numbers::pi * (3.0 - std::sqrt(5.0));
    for (std::size_t i = 0; i != kPoints; ++i) {
        const double z = 1.0 - 2.0 * (double(i) + 0.5) / double(kPoints);
        const double r = std::sqrt(1.0 - z * z), phi = golden * double(i);
        const double bump = 1.0 + 0.01 * std::sin(7.0 * phi) * std::cos(5.0 * z);
        points.emplace_back(bump * r * std::cos(phi), bump * r * std::sin(phi), bump * z);
    }
    return points;
}

/// Bullet's vertex-limited hull library and its mass computation of the
/// resulting triangles: the same job done by the peer.
double bulletCook(const std::vector<btVector3>& points) {
    HullDesc desc(QF_TRIANGLES, static_cast<unsigned>(points.size()), points.data());
    desc.mMaxVertices = kVertexLimit;
    HullLibrary library;
    HullResult result;
    if (library.CreateConvexHull(desc, result) != QE_OK)
        throw std::runtime_error("peer hull failed");
    btTriangleMesh triangles;
    for (unsigned t = 0; t + 2 < result.mNumIndices; t += 3)
        triangles.addTriangle(result.m_OutputVertices[result.m_Indices[t]],
                              result.m_OutputVertices[result.m_Indices[t + 1]],
                              result.m_OutputVertices[result.m_Indices[t + 2]]);
    btConvexTriangleMeshShape shape(&triangles);
    btTransform principal;
    btVector3 inertia;
    btScalar volume;
    shape.calculatePrincipalAxisTransform(principal, inertia, volume);
    library.ReleaseResult(result);
    return volume;
}

// Cooks a 2,000-vertex hull down to 64 vertices with its mass properties.
// Beside the time per hull: the peer's time (Bullet's hull library with the
// same vertex limit, then Bullet's mass computation of its triangles), measured
// in the same run outside the timed region, and the peer's time over ours.
void CookHullDownTo64Vertices(benchmark::State& state) {
    const TmMeshComponent mesh = [] {
        TmMeshComponent m;
        m.vertices = hullPoints();
        return m;
    }();
    std::vector<btVector3> peerPoints;
    for (const Math::Vector3d& p : mesh.vertices) peerPoints.emplace_back(p.x, p.y, p.z);
    TmGeometryDescriptionComponent description;
    description.vertexLimit = kVertexLimit;

    double ourSeconds = 0.0, peerSeconds = 0.0;
    for (auto _ : state) {
        const Stopwatch ours;
        auto cooked = geometry::createConvexMesh(description, mesh, true);
        ourSeconds += ours.s();
        if (!cooked || cooked->vertices.size() > std::size_t(kVertexLimit))
            throw std::runtime_error("cooking failed");
        benchmark::DoNotOptimize(cooked->unitMass);
        state.PauseTiming();
        const Stopwatch peer;
        benchmark::DoNotOptimize(bulletCook(peerPoints));
        peerSeconds += peer.s();
        state.ResumeTiming();
    }
    const double iterations = double(state.iterations());
    state.counters["us_per_hull"] = ourSeconds / iterations * 1e6;
    state.counters["peer_us_per_hull"] = peerSeconds / iterations * 1e6;
    state.counters["peer_over_ours"] = peerSeconds / ourSeconds;
}

}  // namespace

BENCHMARK(CookHullDownTo64Vertices)->Unit(benchmark::kMicrosecond);
