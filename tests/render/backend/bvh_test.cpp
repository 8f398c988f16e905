#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "geometry/human.h"
#include "render/backend/backend_fixture.h"
#include "render/backend/immediate/builtin_meshes.h"
#include "render/backend/raytracing/bvh_builder.h"
#include "render/backend/raytracing/mesh_bvhs.h"
#include "render/backend/raytracing/scene_bvh.h"
#include "render/backend/render_lists.h"
#include "render/backend/vertex_buffer_data.h"

namespace {

using namespace Tumbra::Renderer3D;
using namespace Tumbra::Renderer3D::Raytracing;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;
using Tumbra::Math::Vector3f;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// The traversal stack of the shadow shaders, and the fill at which they
/// stop pushing.
constexpr std::size_t kStackSize = 16;
constexpr std::size_t kStackFull = 15;

// ---------------------------------------------------------------------------
// The ray query of the shadow shaders over the flattened records, written
// from their description: slab tests, a 16-entry stack that skips the
// children of a node popped while 15 entries are held, and the triangle test
// on the 12 floats of a triangle. Closest hit instead of any hit, so that the
// first hit can be compared.

struct Ray {
    Vector3f origin;
    Vector3f direction;
    float tMin = 0.0f;
    float tMax = kInfinity;
};

struct Hit {
    float t = kInfinity;
    float margin = 0.0f;  ///< the smallest barycentric coordinate
    std::int64_t triangle = -1;
    int skipped = 0;  ///< pushes the full stack refused
};

bool slab(const GpuBvhNode& node, const Ray& ray, float tMax) {
    float tNear = ray.tMin, tFar = tMax;
    for (int axis = 0; axis < 3; ++axis) {
        const float inverse = 1.0f / ray.direction[axis];
        float t0 = (node.min[std::size_t(axis)] - ray.origin[axis]) * inverse;
        float t1 = (node.max[std::size_t(axis)] - ray.origin[axis]) * inverse;
        if (t0 > t1) std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
    }
    return tNear <= tFar;
}

Vector3f floats3(const float* f) {
    return {f[0], f[1], f[2]};
}

/// c = p0 - o, r = d x c, det = n.d, u = r.e2 / det, v = r.e1 / det.
Hit triangleTest(const float* triangle, const Ray& ray, float tMax) {
    const Vector3f p0 = floats3(triangle), e1 = floats3(triangle + 3);
    const Vector3f e2 = floats3(triangle + 6), n = floats3(triangle + 9);
    const Vector3f c = p0 - ray.origin;
    const Vector3f r = Tumbra::Math::cross(ray.direction, c);
    const float det = Tumbra::Math::dot(n, ray.direction);
    if (det == 0.0f) return {};
    const float u = Tumbra::Math::dot(r, e2) / det;
    const float v = Tumbra::Math::dot(r, e1) / det;
    const float w = 1.0f - u - v;
    const float t = Tumbra::Math::dot(n, c) / det;
    if (u < 0.0f || v < 0.0f || w < 0.0f || t < ray.tMin || t >= tMax) return {};
    return {t, std::min({u, v, w}), 0, 0};
}

Hit closestInMesh(const std::vector<GpuBvhNode>& nodes, std::uint32_t root,
                  const std::vector<float>& triangles, const Ray& ray) {
    Hit best;
    best.t = ray.tMax;
    std::uint32_t stack[kStackSize];
    std::size_t size = 0;
    stack[size++] = root;
    while (size > 0) {
        const GpuBvhNode& node = nodes[stack[--size]];
        if (!slab(node, ray, best.t)) continue;
        if (node.primCount > 0) {
            for (std::uint32_t k = 0; k < node.primCount; ++k) {
                const std::uint32_t index = node.firstChildOrPrim + k;
                const Hit hit =
                    triangleTest(&triangles[std::size_t(index) * kFloatsPerTriangle], ray, best.t);
                if (hit.t < best.t) best = {hit.t, hit.margin, index, best.skipped};
            }
        } else if (size >= kStackFull) {
            ++best.skipped;
        } else {
            stack[size++] = node.firstChildOrPrim;
            stack[size++] = node.firstChildOrPrim + 1;
        }
    }
    if (best.triangle < 0) best.t = kInfinity;
    return best;
}

Hit bruteForce(const std::vector<float>& triangles, const Ray& ray) {
    Hit best;
    for (std::size_t i = 0; i * kFloatsPerTriangle < triangles.size(); ++i) {
        const Hit hit = triangleTest(&triangles[i * kFloatsPerTriangle], ray, best.t);
        if (hit.t < best.t) best = {hit.t, hit.margin, std::int64_t(i), 0};
    }
    return best;
}

/// Every node from a root in the shaders' stack order, without culling:
/// the leaves' triangles reached, the pushes refused, the deepest leaf.
struct Walk {
    std::map<std::uint32_t, int> reached;  ///< times each primitive was reached
    int skipped = 0;
    int deepest = 0;
    std::string badBox;  ///< the first node whose box does not hold its children
};

Aabb boxOf(const GpuBvhNode& node) {
    Aabb box;
    box.expand(Vector3f(node.min[0], node.min[1], node.min[2]));
    box.expand(Vector3f(node.max[0], node.max[1], node.max[2]));
    return box;
}

/// `primitiveBox(i)` is the box of primitive i.
template <typename PrimitiveBox>
Walk walk(const std::vector<GpuBvhNode>& nodes, std::uint32_t root, PrimitiveBox primitiveBox) {
    Walk result;
    std::pair<std::uint32_t, int> stack[kStackSize];  // node and its depth
    std::size_t size = 0;
    stack[size++] = {root, 0};
    while (size > 0) {
        const auto [index, depth] = stack[--size];
        const GpuBvhNode& node = nodes[index];
        const Aabb box = boxOf(node);
        if (node.primCount > 0) {
            result.deepest = std::max(result.deepest, depth);
            for (std::uint32_t k = 0; k < node.primCount; ++k) {
                ++result.reached[node.firstChildOrPrim + k];
                if (!box.contains(primitiveBox(node.firstChildOrPrim + k)) && result.badBox.empty())
                    result.badBox = "leaf " + std::to_string(index);
            }
            continue;
        }
        for (std::uint32_t child : {node.firstChildOrPrim, node.firstChildOrPrim + 1})
            if (!box.contains(boxOf(nodes[child])) && result.badBox.empty())
                result.badBox = "node " + std::to_string(index);
        if (size >= kStackFull) {
            ++result.skipped;
            continue;
        }
        stack[size++] = {node.firstChildOrPrim, depth + 1};
        stack[size++] = {node.firstChildOrPrim + 1, depth + 1};
    }
    return result;
}

Aabb triangleBox(const std::vector<float>& triangles, std::uint32_t i) {
    const float* t = &triangles[std::size_t(i) * kFloatsPerTriangle];
    const Vector3f p0 = floats3(t);
    Aabb box;
    box.expand(p0);
    box.expand(p0 - floats3(t + 3));
    box.expand(p0 + floats3(t + 6));
    return box;
}

VertexBufferData vertexData(const TmMeshComponent& mesh) {
    VertexBufferData data;
    for (const Vector3d& v : mesh.vertices) {
        const Vector3f p(v);
        data.vertices.push_back({{p.x, p.y, p.z}, {}, {}, {}});
    }
    data.indices = mesh.indices;
    return data;
}

/// The closest hit of a double-precision ray on a triangle (Moeller and
/// Trumbore), with the smallest barycentric coordinate; infinity for none.
std::pair<double, double> doubleHit(const Vector3d& o, const Vector3d& d, const Vector3d& p0,
                                    const Vector3d& p1, const Vector3d& p2) {
    const Vector3d e1 = p1 - p0, e2 = p2 - p0;
    const Vector3d p = Tumbra::Math::cross(d, e2);
    const double det = Tumbra::Math::dot(e1, p);
    if (det == 0.0) return {std::numeric_limits<double>::infinity(), 0.0};
    const Vector3d s = o - p0;
    const double u = Tumbra::Math::dot(s, p) / det;
    const Vector3d q = Tumbra::Math::cross(s, e1);
    const double v = Tumbra::Math::dot(d, q) / det;
    const double t = Tumbra::Math::dot(e2, q) / det;
    if (u < 0.0 || v < 0.0 || u + v > 1.0 || t < 0.0)
        return {std::numeric_limits<double>::infinity(), 0.0};
    return {t, std::min({u, v, 1.0 - u - v})};
}

struct RandomRays {
    explicit RandomRays(const Aabb& box, std::uint32_t seed)
        : low(box.min), high(box.max), random(seed) {}

    /// From a sphere around the box towards a point inside it.
    Ray next() {
        const Vector3d centre = 0.5 * (Vector3d(low) + Vector3d(high));
        const double radius = Tumbra::Math::length(Vector3d(high) - Vector3d(low));
        Vector3d around(normal(random), normal(random), normal(random));
        const Vector3d origin = centre + radius * Tumbra::Math::normalize(around);
        const Vector3d target(std::lerp(low.x, high.x, unit(random)),
                              std::lerp(low.y, high.y, unit(random)),
                              std::lerp(low.z, high.z, unit(random)));
        return {Vector3f(origin), Vector3f(Tumbra::Math::normalize(target - origin))};
    }

    Vector3f low, high;
    std::mt19937 random;
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<float> unit{0.0f, 1.0f};
};

// ---------------------------------------------------------------------------

// The stock human's hierarchy: every triangle reached once through the
// shaders' stack, boxes holding their children and triangles, no leaf deeper
// than the stack allows, the triangle data the mesh's own triangles; and the
// shaders' ray query finds the same first hit as testing every triangle, on
// 10,000 random rays.
TEST(BackendBvh, StockHumanHierarchyAnswersRaysAsBruteForce) {
    const TmMeshComponent human = Tumbra::Geometry::Human();
    const VertexBufferData data = vertexData(human);
    const std::size_t triangleCount = data.indices.size() / 3;
    const MeshBvh bvh = buildMeshBvh(data.vertices, data.indices);
    ASSERT_EQ(bvh.triangles.size(), triangleCount * kFloatsPerTriangle);

    // The data holds each of the mesh's triangles once, as p0, e1 = p0 - p1,
    // e2 = p2 - p0 and n = e1 x e2 in floats: the mesh's triangle behind each.
    using Key = std::array<float, 9>;
    std::map<Key, std::vector<std::size_t>> byKey;
    std::vector<Aabb> meshBoxes(triangleCount);
    for (std::size_t t = 0; t < triangleCount; ++t) {
        Vector3f p[3];
        for (int c = 0; c < 3; ++c) {
            p[c] = floats3(data.vertices[data.indices[3 * t + std::size_t(c)]].position.data());
            meshBoxes[t].expand(p[c]);
        }
        const Vector3f e1 = p[0] - p[1], e2 = p[2] - p[0];
        byKey[{p[0].x, p[0].y, p[0].z, e1.x, e1.y, e1.z, e2.x, e2.y, e2.z}].push_back(t);
    }
    std::vector<std::size_t> meshTriangleOf(triangleCount);
    for (std::size_t i = 0; i < triangleCount; ++i) {
        const float* f = &bvh.triangles[i * kFloatsPerTriangle];
        EXPECT_EQ(floats3(f + 9), Tumbra::Math::cross(floats3(f + 3), floats3(f + 6)));
        std::vector<std::size_t>& same =
            byKey[Key{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]}];
        ASSERT_FALSE(same.empty()) << "data triangle " << i << " is none of the mesh's";
        meshTriangleOf[i] = same.back();
        same.pop_back();
    }

    const Walk all =
        walk(bvh.nodes, 0, [&](std::uint32_t i) { return meshBoxes[meshTriangleOf[i]]; });
    EXPECT_EQ(all.reached.size(), triangleCount);
    for (const auto& [triangle, times] : all.reached)
        ASSERT_EQ(times, 1) << "triangle " << triangle;
    EXPECT_EQ(all.skipped, 0);
    EXPECT_LE(all.deepest, kMaxBvhDepth);
    EXPECT_EQ(all.badBox, "");

    Aabb bounds;
    for (const Vertex& v : data.vertices) bounds.expand(floats3(v.position.data()));
    RandomRays rays(bounds, 7);
    int hits = 0, edgeCases = 0;
    for (int i = 0; i < 10000; ++i) {
        const Ray ray = rays.next();
        const Hit fast = closestInMesh(bvh.nodes, 0, bvh.triangles, ray);
        const Hit slow = bruteForce(bvh.triangles, ray);
        ASSERT_EQ(fast.t, slow.t) << "ray " << i;
        ASSERT_EQ(fast.skipped, 0) << "ray " << i;
        hits += fast.t < kInfinity;

        // And against the mesh itself in double precision.
        std::pair<double, double> exact{std::numeric_limits<double>::infinity(), 0.0};
        const Vector3d o(ray.origin), d(ray.direction);
        for (std::size_t t = 0; t < triangleCount; ++t) {
            const auto hit = doubleHit(o, d, human.vertices[human.indices[3 * t]],
                                       human.vertices[human.indices[3 * t + 1]],
                                       human.vertices[human.indices[3 * t + 2]]);
            if (hit.first < exact.first) exact = hit;
        }
        const bool agree =
            std::isinf(exact.first) ? fast.t == kInfinity : std::abs(fast.t - exact.first) < 1e-2;
        if (!agree) {
            ++edgeCases;
            EXPECT_LT(std::min(fast.margin, float(exact.second)), 1e-3f)
                << "ray " << i << ": " << fast.t << " against " << exact.first;
        }
    }
    EXPECT_GT(hits, 5000) << "most rays aim at the human";
    EXPECT_LE(edgeCases, 10);
}

// Boxes that drive the heuristic into deep chains (sizes halving 120 times
// over): the hierarchy still fits the shaders' stack, each box reached once.
TEST(BackendBvh, DeepInputStillFitsTheShadersStack) {
    std::vector<Aabb> boxes;
    for (int i = 0; i < 50000; ++i) {
        const float x = std::ldexp(1.0f, -(i % 120));
        Aabb box;
        box.expand(Vector3f(x, 0.0f, float(i / 120) * 1e-3f));
        box.expand(Vector3f(x * 1.5f, 1e-3f, float(i / 120) * 1e-3f + 1e-4f));
        boxes.push_back(box);
    }
    Aabb empty;
    boxes.push_back(empty);  // left out
    const FlatBvh bvh = buildBvh(boxes);
    const Walk all = walk(bvh.nodes, 0, [&](std::uint32_t i) { return boxes[bvh.order[i]]; });
    EXPECT_EQ(all.reached.size(), boxes.size() - 1);
    for (const auto& [leafSlot, times] : all.reached) ASSERT_EQ(times, 1) << leafSlot;
    EXPECT_EQ(all.skipped, 0);
    EXPECT_LE(all.deepest, kMaxBvhDepth);
    EXPECT_EQ(all.badBox, "");
    EXPECT_EQ(std::count(bvh.order.begin(), bvh.order.end(), 50000u), 0);

    EXPECT_TRUE(buildBvh({}).nodes.empty());
    const FlatBvh one = buildBvh({boxes[3]});
    ASSERT_EQ(one.nodes.size(), 1u);
    EXPECT_EQ(one.nodes[0].primCount, 1u);
    EXPECT_EQ(one.order, (std::vector<std::uint32_t>{0}));
}

using BackendRaytracedFrame = BackendTest::BackendFixture;

// The two levels together, as the shaders trace them: scene hierarchy over
// the instances, each instance's ray moved into its mesh by the inverse
// world matrix. Humans and boxes placed at random answer as brute force over
// their triangles in world space.
TEST_F(BackendRaytracedFrame, SceneOfInstancesAnswersRaysAsBruteForce) {
    start(TmRenderStateComponent::DrawAPI::kOpenGL4);
    state().shadowMode = 2;
    const int humanMesh = Immediate::builtInMeshIndex(Immediate::BuiltInMesh::kHumanSolid);
    const int boxMesh = Immediate::builtInMeshIndex(Immediate::BuiltInMesh::kBoxSolid);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> place(-300.0, 300.0), turn(0.0, 6.28), size(0.5, 2.0);
    std::vector<RenderItem> items;
    for (int i = 0; i < 24; ++i) {
        RenderItem it = BackendTest::item(i % 3 == 0 ? boxMesh : humanMesh);
        it.modelMatrix = glm::scale(
            glm::rotate(glm::translate(Matrix4d(1.0),
                                       Vector3d(place(random), place(random), place(random))),
                        turn(random),
                        Tumbra::Math::normalize(Vector3d(place(random), place(random), 1.0))),
            Vector3d(size(random) * (i % 3 == 0 ? 20.0 : 1.0)));
        items.push_back(it);
    }
    RenderItem singular = BackendTest::item(humanMesh);
    singular.modelMatrix = glm::scale(Matrix4d(1.0), Vector3d(0.0));
    RenderItem meshless = BackendTest::item(-1);
    for (const RenderItem& it : items) Backend::addShaded(it);
    Backend::addShaded(singular);
    Backend::addShaded(meshless);
    Backend::prepareFrame();

    const std::vector<GpuEntityInstance>& instances = GetGpuEntityInstances();
    const std::vector<GpuBvhNode>& scene = GetSceneGpuBvhNodes();
    const std::vector<GpuBvhNode>& meshNodes = GetMeshGpuBvhNodes();
    const std::vector<float>& triangles = GetTriangleData();
    ASSERT_EQ(instances.size(), items.size()) << "the singular and the meshless item are left out";
    const Walk sceneWalk = walk(scene, 0, [&](std::uint32_t i) {
        const std::int32_t root = instances[i].rootIndex;
        Aabb local = boxOf(meshNodes[std::size_t(root)]);
        Matrix4d world;
        for (int c = 0; c < 16; ++c) world[c / 4][c % 4] = instances[i].world[std::size_t(c)];
        // The scene placed the boxes with the double-precision matrices.
        Aabb placed = transformBounds(local, world);
        placed.min += Vector3f(1e-3f);
        placed.max -= Vector3f(1e-3f);
        return placed;
    });
    EXPECT_EQ(sceneWalk.reached.size(), instances.size());
    EXPECT_EQ(sceneWalk.skipped, 0);
    EXPECT_EQ(sceneWalk.badBox, "");
    for (const GpuEntityInstance& instance : instances)
        EXPECT_TRUE(instance.rootIndex == meshBvhRoot(humanMesh) ||
                    instance.rootIndex == meshBvhRoot(boxMesh));

    // World-space triangles of every item, for brute force.
    std::vector<std::array<Vector3d, 3>> world;
    for (const RenderItem& it : items) {
        const std::int32_t root = meshBvhRoot(it.meshIndex);
        const Walk mesh = walk(meshNodes, std::uint32_t(root),
                               [&](std::uint32_t i) { return triangleBox(triangles, i); });
        for (const auto& [t, times] : mesh.reached) {
            const float* f = &triangles[std::size_t(t) * kFloatsPerTriangle];
            const Vector3d p0(floats3(f));
            const std::array<Vector3d, 3> local{p0, p0 - Vector3d(floats3(f + 3)),
                                                p0 + Vector3d(floats3(f + 6))};
            std::array<Vector3d, 3> placed;
            for (int c = 0; c < 3; ++c)
                placed[std::size_t(c)] =
                    Vector3d(it.modelMatrix * Tumbra::Math::Vector4d(local[std::size_t(c)], 1.0));
            world.push_back(placed);
        }
    }

    constexpr float kMaxDistance = 5000.0f;
    Aabb bounds = boxOf(scene[0]);
    RandomRays rays(bounds, 11);
    int hits = 0, edgeCases = 0;
    for (int r = 0; r < 2000; ++r) {
        const Ray ray = rays.next();
        float best = kInfinity;
        float margin = 1.0f;
        std::uint32_t stack[kStackSize];
        std::size_t size = 0;
        stack[size++] = 0;
        while (size > 0) {
            const GpuBvhNode& node = scene[stack[--size]];
            if (!slab(node, {ray.origin, ray.direction, 0.0f, kMaxDistance}, kMaxDistance))
                continue;
            if (node.primCount == 0) {
                ASSERT_LT(size, kStackFull);
                stack[size++] = node.firstChildOrPrim;
                stack[size++] = node.firstChildOrPrim + 1;
                continue;
            }
            for (std::uint32_t k = 0; k < node.primCount; ++k) {
                const GpuEntityInstance& instance = instances[node.firstChildOrPrim + k];
                Tumbra::Math::Matrix4f inverse;
                for (int c = 0; c < 16; ++c)
                    inverse[c / 4][c % 4] = instance.inverseWorld[std::size_t(c)];
                const Vector3f from(inverse * Tumbra::Math::Vector4f(ray.origin, 1.0f));
                const Vector3f to(inverse * Tumbra::Math::Vector4f(
                                                ray.origin + ray.direction * kMaxDistance, 1.0f));
                const float localMax = Tumbra::Math::length(to - from);
                const Ray local{from, (to - from) / localMax, 0.0f, localMax};
                const Hit hit =
                    closestInMesh(meshNodes, std::uint32_t(instance.rootIndex), triangles, local);
                ASSERT_EQ(hit.skipped, 0);
                if (hit.t < kInfinity && hit.t * kMaxDistance / localMax < best) {
                    best = hit.t * kMaxDistance / localMax;
                    margin = hit.margin;
                }
            }
        }
        std::pair<double, double> exact{std::numeric_limits<double>::infinity(), 0.0};
        for (const auto& t : world) {
            const auto hit =
                doubleHit(Vector3d(ray.origin), Vector3d(ray.direction), t[0], t[1], t[2]);
            if (hit.first < exact.first && hit.first < kMaxDistance) exact = hit;
        }
        hits += best < kInfinity;
        const bool agree =
            std::isinf(exact.first) ? best == kInfinity : std::abs(best - exact.first) < 0.05;
        if (!agree) {
            ++edgeCases;
            EXPECT_LT(std::min(margin, float(exact.second)), 1e-3f)
                << "ray " << r << ": " << best << " against " << exact.first;
        }
    }
    EXPECT_GT(hits, 100);
    EXPECT_LE(edgeCases, 5);
}

}  // namespace
