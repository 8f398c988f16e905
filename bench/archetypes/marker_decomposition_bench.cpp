// The "Automatic" mesh state of a marker whose input is the stock human
// (1002 vertices, 1872 triangles) with the schema's settings: at most 16
// hulls of at most 255 vertices. Beside the time: the pieces made, and the
// peer, the same HACD runs called directly on the same mesh, with the ratio.
#include <benchmark/benchmark.h>

#include <HACD/hacdHACD.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "archetypes/marker/marker.h"
#include "bench/bench_status.h"
#include "core/api/lifecycle.h"
#include "core/components/mesh_component.h"
#include "core/context/registry.h"
#include "core/context/stopwatch.h"
#include "geometry/human.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/properties/property_block.h"

namespace {

using namespace Tumbra;

ecs::entity humanMarker() {
    requireSuccess(TmInit(nullptr, TmContextState::kIdle));
    const ecs::entity solver = Scene::create(TmArchetype::kSolver, "solver", ecs::null);
    const ecs::entity marker = Scene::create(TmArchetype::kMarker, "human", ecs::null);
    requireSuccess(Scene::assign(marker, solver));
    const TmMeshComponent human = Geometry::Human();
    TmMesh input;
    input.vertices = human.vertices;
    input.indices = human.indices;
    TmPropertyBlock& block = TmRegistry.get<TmPropertyBlock>(marker);
    block.setEnum("shapeType", 4);
    block.setEnum("convexDecomposition", 2);
    block.setBoolean("useHardGeometry", false);
    block.setMesh("inputGeometry", input);
    return marker;
}

/// One direct HACD run over the mesh scaled to 1000 units, as the marker's runs.
std::size_t hacdRun(std::vector<HACD::Vec3<HACD::Real>> points,
                    std::vector<HACD::Vec3<long>>& triangles, std::size_t clusters,
                    double concavity) {
    HACD::HACD hacd;
    hacd.SetPoints(points.data());
    hacd.SetNPoints(points.size());
    hacd.SetTriangles(triangles.data());
    hacd.SetNTriangles(triangles.size());
    hacd.SetCallBack(nullptr);
    hacd.SetScaleFactor(1000.0);
    hacd.SetConnectDist(30.0);
    hacd.SetCompacityWeight(0.1);
    hacd.SetVolumeWeight(0.1);
    hacd.SetAddFacesPoints(true);
    hacd.SetAddExtraDistPoints(false);
    hacd.SetAddNeighboursDistPoints(false);
    hacd.SetNClusters(clusters);
    hacd.SetConcavity(concavity);
    hacd.SetNVerticesPerCH(255);
    if (!hacd.Compute(false, false)) throw std::runtime_error("peer decomposition failed");
    return hacd.GetNClusters();
}

/// The peer: the first run within 0.01 % concavity, then the run down to 16.
double peerMilliseconds(const TmMeshComponent& human) {
    Math::Vector3d low(std::numeric_limits<double>::max());
    Math::Vector3d high(std::numeric_limits<double>::lowest());
    for (const Math::Vector3d& v : human.vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    const Math::Vector3d size = high - low;
    const double factor = 1000.0 / std::max({size.x, size.y, size.z});
    const Math::Vector3d centre = (low + high) * 0.5;
    const Stopwatch watch;
    std::vector<HACD::Vec3<HACD::Real>> points;
    for (const Math::Vector3d& v : human.vertices) {
        const Math::Vector3d q = (Math::Vector3d(Math::Vector3f(v)) - centre) * factor;
        points.emplace_back(q.x, q.y, q.z);
    }
    std::vector<HACD::Vec3<long>> triangles;
    for (std::size_t t = 0; t + 2 < human.indices.size(); t += 3)
        triangles.emplace_back(human.indices[t], human.indices[t + 1], human.indices[t + 2]);
    if (hacdRun(points, triangles, 1, 0.1) > 16)
        hacdRun(points, triangles, 16, std::numeric_limits<double>::max());
    return watch.ms();
}

void MarkerAutomaticDecomposition(benchmark::State& state) {
    static const ecs::entity marker = humanMarker();
    const TmMeshComponent human = Geometry::Human();
    double ours = 0.0;
    double peer = 0.0;
    for (auto _ : state) {
        const Stopwatch watch;
        TmMarker::computeMeshState(marker);
        ours += watch.ms();
        state.PauseTiming();
        peer += peerMilliseconds(human);
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["pieces"] =
        static_cast<double>(TmRegistry.get<std::vector<TmMeshComponent>>(marker).size());
    state.counters["ms"] = ours / runs;
    state.counters["peer_ms"] = peer / runs;
    state.counters["ratio_to_peer"] = ours / peer;
}
BENCHMARK(MarkerAutomaticDecomposition)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
