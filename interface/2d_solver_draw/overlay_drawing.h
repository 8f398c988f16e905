#pragma once

#include <imgui.h>

#include "core/buffers/entity_map.h"
#include "core/components/joint_component.h"
#include "core/components/transform_component.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"
#include "core/shared/color.h"

// What the solver overlays share: the window they draw into, the frustum
// test, the projection into the viewport's pixels and the colours of the
// constraints. Host thread only, inside the overlay window.
namespace Tumbra::Renderer2D {

/// The current window's draw list; null outside a window.
ImDrawList* overlayDrawList();

/// Whether the point lies strictly inside the render state's frustum box.
bool insideFrustum(const Math::Vector3d& point);

/// The viewport pixel of a world point (off-screen behind the camera).
ImVec2 screen(const Math::Vector3d& point);

/// The matrix applied to the point (p, 1).
Math::Vector3d transformPoint(const Math::Matrix4d& matrix, const Math::Vector3d& point);

/// The vector scaled to length 1; a zero vector stays zero.
ImVec2 normalised(const ImVec2& vector);

/// Dear ImGui's packed colour of an RGBA colour.
ImU32 packed(const TmColor& color);

/// The constraint's colour: its drawable's while it is selected, else white.
TmColor constraintColor(ecs::entity constraint);

/// Whether the constraint's drawable is visible (true without a drawable).
bool drawableVisible(ecs::entity constraint);

/// The two anchors of a joint whose parent and child are both simulated:
/// rest x body matrix x the origin of the joint frame, on either side.
struct Anchors {
    Math::Vector3d parent;
    Math::Vector3d child;
};

/// The anchors; false when the parent or the child is missing from the
/// transform map.
bool jointAnchors(const TmJointComponent& joint,
                  const TmEntityMap<TmTransformComponent>& transforms, const Math::Matrix4d& rest,
                  Anchors& anchors);

}  // namespace Tumbra::Renderer2D
