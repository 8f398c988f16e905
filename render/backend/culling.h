#pragma once

#include <array>
#include <vector>

#include "core/math/types.h"
#include "render/backend/bounds.h"
#include "render/backend/meshes.h"
#include "render/backend/render_item.h"

// Frustum culling of the frame's lists: an item whose world bounds lie wholly
// outside the view frustum is not drawn.
namespace Tumbra::Renderer3D::Backend {

/// The six planes (a, b, c, d) of a view frustum, inside where
/// a x + b y + c z + d >= 0: left, right, bottom, top, near, far.
using Frustum = std::array<Math::Vector4d, 6>;

/// The frustum of a projection x view matrix (OpenGL clip space).
Frustum frustumOf(const Math::Matrix4d& projectionView);

/// Whether a world box lies wholly outside one of the planes; an empty box
/// is never outside.
bool isOutside(const Frustum& frustum, const Aabb& world);

/// The world bounds of an item: its own bounds when given (the corners
/// differ), else those of its mesh in the given set, under its model
/// matrix; empty when neither is known.
Aabb worldBoundsOf(const RenderItem& item, MeshSpace space);

/// Removes the items that lie wholly outside the frustum, keeping the order
/// of the others; items without bounds stay.
void cullRenderItems(std::vector<RenderItem>& items, const Frustum& frustum, MeshSpace space);

/// Replaces `visible` with the items of `all` whose world box (`boxes`, one
/// per item) does not lie wholly outside the frustum.
void copyVisible(const std::vector<RenderItem>& all, const std::vector<Aabb>& boxes,
                 const Frustum& frustum, std::vector<RenderItem>& visible);

/// Culls the other lists drawn without screen offsets, which culling cannot
/// cut short: the filled immediate lists and the ghost frames.
void cullFrame(const Frustum& frustum);

/// The set the lit, outline and ghost items' meshes lie in: the shared
/// buffer on OpenGL 4, else the stand-alone meshes.
MeshSpace litMeshSpace();

}  // namespace Tumbra::Renderer3D::Backend
