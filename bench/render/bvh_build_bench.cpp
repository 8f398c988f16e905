#include <benchmark/benchmark.h>

#include <embree3/rtcore.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <vector>

#include "core/math/types.h"
#include "geometry/human.h"
#include "render/backend/raytracing/mesh_bvhs.h"

// The hierarchy of a mesh as the ray-traced shadows read it (Embree's
// rtcBuildBVH with the surface area heuristic, cut to the shaders' stack
// depth, flattened, with the triangle data in leaf order), beside Embree's
// own hierarchy of the same triangles (a scene of one triangle geometry,
// committed), for two meshes: the stock human (1,872 triangles) and a
// 1M-triangle scene of 535 humans placed at random, merged into one mesh.

namespace {

using Tumbra::Math::Vector3d;
using Tumbra::Renderer3D::Vertex;
using Tumbra::Renderer3D::Raytracing::GpuBvhNode;
using Tumbra::Renderer3D::Raytracing::MeshBvh;

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

Mesh human() {
    const TmMeshComponent stock = Tumbra::Geometry::Human();
    Mesh mesh;
    for (const Vector3d& v : stock.vertices)
        mesh.vertices.push_back({{float(v.x), float(v.y), float(v.z)}, {}, {}, {}});
    mesh.indices = stock.indices;
    return mesh;
}

/// Copies of the human, each turned about Y and moved within a 20 m cube.
Mesh crowd(std::size_t copies) {
    const Mesh one = human();
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-1000.0f, 1000.0f), turn(0.0f, 6.28f);
    Mesh all;
    for (std::size_t c = 0; c < copies; ++c) {
        const float x = place(random), y = place(random), z = place(random);
        const float a = turn(random), cs = std::cos(a), sn = std::sin(a);
        const auto base = static_cast<std::uint32_t>(all.vertices.size());
        for (const Vertex& v : one.vertices) {
            const auto& p = v.position;
            all.vertices.push_back(
                {{x + cs * p[0] + sn * p[2], y + p[1], z - sn * p[0] + cs * p[2]}, {}, {}, {}});
        }
        for (std::uint32_t i : one.indices) all.indices.push_back(base + i);
    }
    return all;
}

const Mesh& meshOf(int which) {
    static const Mesh stock = human();
    static const Mesh million = crowd(535);
    return which == 0 ? stock : million;
}

/// Embree's own hierarchy of the mesh: a committed scene of one geometry.
class EmbreeScene {
public:
    EmbreeScene() : device_(rtcNewDevice(nullptr)) {
        if (!device_) throw std::runtime_error("no Embree device");
    }
    ~EmbreeScene() { rtcReleaseDevice(device_); }

    void build(const Mesh& mesh) {
        RTCScene scene = rtcNewScene(device_);
        RTCGeometry geometry = rtcNewGeometry(device_, RTC_GEOMETRY_TYPE_TRIANGLE);
        auto* vertices = static_cast<float*>(
            rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                    3 * sizeof(float), mesh.vertices.size()));
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
            std::copy_n(mesh.vertices[i].position.data(), 3, vertices + 3 * i);
        auto* indices = static_cast<unsigned*>(
            rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                    3 * sizeof(unsigned), mesh.indices.size() / 3));
        std::copy(mesh.indices.begin(), mesh.indices.end(), indices);
        rtcCommitGeometry(geometry);
        rtcAttachGeometry(scene, geometry);
        rtcReleaseGeometry(geometry);
        rtcCommitScene(scene);
        rtcReleaseScene(scene);
    }

private:
    RTCDevice device_;
};

void leafCounters(benchmark::State& state, const MeshBvh& bvh) {
    std::uint32_t largest = 0, leaves = 0, triangles = 0;
    for (const GpuBvhNode& node : bvh.nodes)
        if (node.primCount > 0) {
            ++leaves;
            triangles += node.primCount;
            largest = std::max(largest, node.primCount);
        }
    state.counters["nodes"] = double(bvh.nodes.size());
    state.counters["largest_leaf"] = largest;
    state.counters["mean_leaf"] = double(triangles) / double(leaves);
}

void BM_MeshBvhOurs(benchmark::State& state) {
    const Mesh& mesh = meshOf(int(state.range(0)));
    MeshBvh bvh;
    for (auto _ : state) {
        bvh = Tumbra::Renderer3D::Raytracing::buildMeshBvh(mesh.vertices, mesh.indices);
        benchmark::DoNotOptimize(bvh.nodes.data());
    }
    state.counters["triangles"] = double(mesh.indices.size() / 3);
    leafCounters(state, bvh);
}

void BM_MeshBvhEmbreeScene(benchmark::State& state) {
    const Mesh& mesh = meshOf(int(state.range(0)));
    EmbreeScene embree;
    for (auto _ : state) embree.build(mesh);
    state.counters["triangles"] = double(mesh.indices.size() / 3);
}

// Both in turn, timed alike: milliseconds each and ours over Embree's.
void BM_MeshBvhRatio(benchmark::State& state) {
    const Mesh& mesh = meshOf(int(state.range(0)));
    EmbreeScene embree;
    std::chrono::duration<double> ours{0}, theirs{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const MeshBvh bvh =
            Tumbra::Renderer3D::Raytracing::buildMeshBvh(mesh.vertices, mesh.indices);
        benchmark::DoNotOptimize(bvh.nodes.data());
        const auto middle = std::chrono::steady_clock::now();
        embree.build(mesh);
        theirs += std::chrono::steady_clock::now() - middle;
        ours += middle - start;
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = ours.count() * 1e3 / n;
    state.counters["embree_ms"] = theirs.count() * 1e3 / n;
    state.counters["ratio"] = ours.count() / theirs.count();
}

// 0: the stock human; 1: the 1M-triangle crowd.
BENCHMARK(BM_MeshBvhOurs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshBvhEmbreeScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshBvhRatio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
