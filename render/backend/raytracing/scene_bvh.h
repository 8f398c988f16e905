#pragma once

#include <cstdint>
#include <vector>

#include "render/backend/raytracing/gpu_bvh.h"
#include "render/backend/render_item.h"

// The scene of the ray-traced shadows: one instance per lit item whose mesh
// of the shared buffer has a hierarchy, and the hierarchy over the instances'
// world boxes.
namespace Tumbra::Renderer3D::Raytracing {

/// Makes the instances and the scene hierarchy of the lit items, unless the
/// scene is the one they were made of last (the same fingerprint). Items
/// without a mesh hierarchy or whose model matrix cannot be inverted are
/// left out.
void prepareScene(const std::vector<RenderItem>& lit, std::uint64_t fingerprint);

/// The scene hierarchy: a leaf's primitives are instances of
/// `GetGpuEntityInstances`.
const std::vector<GpuBvhNode>& GetSceneGpuBvhNodes();
/// The instances in the scene hierarchy's leaf order.
const std::vector<GpuEntityInstance>& GetGpuEntityInstances();

}  // namespace Tumbra::Renderer3D::Raytracing
