#pragma once

#include <array>
#include <cstdint>

// The ray-tracing records as the shadow shaders read them (std430).
namespace Tumbra::Renderer3D::Raytracing {

/// The deepest a leaf may lie below its root (the root at depth 0). The
/// shadow shaders traverse with a stack of 16 entries and push both children
/// of an inner node only while fewer than 15 entries are held. A node at depth
/// d is popped with at most d entries held (one pending sibling per level
/// above it), so every inner node at depth 14 or less can push its children,
/// and a tree whose leaves lie no deeper than 15 is always traversed whole.
inline constexpr int kMaxBvhDepth = 15;

/// A node of a flattened hierarchy. 32 bytes. An inner node (primCount 0)
/// has its two children at firstChildOrPrim and firstChildOrPrim + 1; a leaf
/// holds primCount primitives from firstChildOrPrim on (triangles of the
/// triangle data in a mesh hierarchy, instances in the scene hierarchy).
struct GpuBvhNode {
    std::array<float, 3> min{};
    std::uint32_t firstChildOrPrim = 0;
    std::array<float, 3> max{};
    std::uint32_t primCount = 0;
};
static_assert(sizeof(GpuBvhNode) == 32);

/// One instance of a mesh hierarchy in the scene. 144 bytes.
struct GpuEntityInstance {
    std::array<float, 16> world{};         ///< model to world, column by column
    std::array<float, 16> inverseWorld{};  ///< world to model
    std::int32_t rootIndex = 0;            ///< the mesh's root in the mesh node array
    std::array<std::int32_t, 3> reserved{};
};
static_assert(sizeof(GpuEntityInstance) == 144);

/// The floats of one triangle in the triangle data: p0, then e1 = p0 - p1,
/// e2 = p2 - p0 and n = e1 x e2 (not normalised). The shaders' test of a ray
/// o + t d reads them as: c = p0 - o, r = d x c, det = n.d, u = r.e2 / det,
/// v = r.e1 / det, t = n.c / det.
inline constexpr int kFloatsPerTriangle = 12;

}  // namespace Tumbra::Renderer3D::Raytracing
