#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/math/types.h"
#include "render/backend/bounds.h"
#include "render/backend/render_item.h"

// The cascaded shadow maps of the frame: the view's depth split into ranges,
// the light's matrix of each range and the shadow casters of each cascade.
namespace Tumbra::Renderer3D::Backend {

/// The number of shadow-map cascades.
constexpr std::uint32_t getShadowMapCascadeCount() {
    return 5;
}

/// The split distances (view-space depth, scene units), ascending: 10 x
/// 100^(i / 5) for i = 1 to the cascade count (about 25.1, 63.1, 158.5,
/// 398.1, 1000).
const std::vector<float>& getShadowCascadeLevels();

/// The light-space matrices (light view then orthographic projection) of the
/// frame, one per depth range: the near plane to the first split, each split
/// to the next, and the last split to the far plane (cascade count + 1).
const std::vector<Math::Matrix4f>& getLightSpaceMatrices();

/// The shadow casters of each cascade (cascade count lists): the frame's lit
/// items, visible or not, that can shade the cascade, and those without
/// bounds. Valid until the frame is cleared.
const std::vector<std::vector<const RenderItem*>>& getShadowMapCascadeRenderItems();

/// The eight world corners of the slice of a view frustum between two
/// view-space depths (corners as `Util3D::GetFrustumCornersWorldSpace2`).
std::array<Math::Vector3d, 8> frustumSlice(const std::array<Math::Vector3d, 8>& corners,
                                           const Math::Matrix4d& view, double nearDepth,
                                           double farDepth);

/// World to the light's frame: a rotation that looks along the light's
/// direction (down -z; straight down for a direction of no length).
Math::Matrix4d lightRotation(const Math::Vector3d& lightDirection);

/// Whether a caster (its box in the light's frame) can shade a slice (its
/// box in the light's frame): they overlap across, and the caster is not
/// wholly behind the slice.
bool shades(const Aabb& slice, const Aabb& caster);

/// The light-space matrix of a slice: the orthographic projection of the
/// slice's box in the light's frame, drawn back towards the light over every
/// caster that shades the slice, times the light's rotation.
Math::Matrix4d lightSpaceMatrix(const Aabb& slice, const Math::Matrix4d& rotation,
                                const std::vector<Aabb>& casters);

/// Computes the frame's matrices and caster lists from the render state's
/// camera, the direction the light shines in (world space, any length) and
/// the lit items with their world boxes (one per item); the lists point
/// into `lit`.
void prepareShadowCascades(const std::vector<RenderItem>& lit, const std::vector<Aabb>& boxes,
                           const Math::Vector3f& lightDirection);

/// Empties the matrices and caster lists.
void clearShadowCascades();

}  // namespace Tumbra::Renderer3D::Backend
