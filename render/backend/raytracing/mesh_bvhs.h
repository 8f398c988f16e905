#pragma once

#include <cstdint>
#include <vector>

#include "render/backend/raytracing/gpu_bvh.h"
#include "render/backend/vertex.h"

// The hierarchies of the meshes in the shared mesh buffer, and their
// triangles, as the ray-traced shadows read them: every mesh's nodes one
// after the other, and every mesh's triangles one after the other.
namespace Tumbra::Renderer3D::Raytracing {

/// One mesh's hierarchy (root at 0) and its triangles in leaf order
/// (kFloatsPerTriangle floats each); a leaf's first primitive counts
/// triangles of this list.
struct MeshBvh {
    std::vector<GpuBvhNode> nodes;
    std::vector<float> triangles;
};

/// The hierarchy of a triangle mesh (three indices a triangle, each below
/// the vertex count). Throws std::runtime_error when the hierarchy cannot be
/// built.
MeshBvh buildMeshBvh(const std::vector<Vertex>& vertices,
                     const std::vector<std::uint32_t>& indices);

/// Keeps the hierarchy of a mesh of the shared buffer (an empty one for a
/// mesh without triangles).
void storeMeshBvh(int meshIndex, MeshBvh bvh);

/// The root node of a mesh in `GetMeshGpuBvhNodes`, or -1 for a mesh without
/// a hierarchy.
std::int32_t meshBvhRoot(int meshIndex);

/// Every mesh's nodes in mesh order: an inner node's children and a leaf's
/// first triangle count within the whole arrays.
const std::vector<GpuBvhNode>& GetMeshGpuBvhNodes();
/// Every mesh's triangles in mesh order, kFloatsPerTriangle floats each.
const std::vector<float>& GetTriangleData();

}  // namespace Tumbra::Renderer3D::Raytracing
