#pragma once

#include <imgui.h>

#include "core/math/types.h"

// Between world space and the pixels of the viewport being drawn (x right, y
// down from the window's top-left corner), under the render state's camera.
// Needs the render state in the registry context.
namespace Tumbra::Util2D {

/// The viewport pixel of a homogeneous world point, offset by the viewport's
/// position in the window, z 0; (-1, -1, 0), off-screen, for a point at or
/// behind the camera (clip w at most 0).
Math::Vector3d WorldToViewport(const Math::Vector4d& point);
/// The same for the point (p, 1).
Math::Vector3d WorldToViewport(const Math::Vector3d& point);

/// (x, y) as floats; z is dropped.
ImVec2 ToImVec2(const Math::Vector3d& point);
/// (x, y, 0).
Math::Vector3d ToTmVector(const ImVec2& point);

/// The ray under viewport pixel (x, y): `nearOut` is the camera's position;
/// `farOut` a point along the ray (for an orthographic camera, the camera
/// position plus the unprojected point, so that their difference is that point).
void ViewportToWorld(double x, double y, Math::Vector3d& nearOut, Math::Vector3d& farOut);

/// Where the ray under the mouse pixel (`mouse.x`, `mouse.y`) meets the plane
/// through `planePoint` with normal `planeNormal`. For an orthographic camera
/// the unprojected point, with its coordinate along the first world axis the
/// view direction is not perpendicular to set to the plane point's.
Math::Vector3d GetMousePos3D(const Math::Vector3d& mouse, const Math::Vector3d& planePoint,
                             const Math::Vector3d& planeNormal);

/// The point where the line through the segment meets the plane, with t its
/// parameter along the segment (0 at the start, 1 at the end); true when the
/// segment itself reaches the plane (0 <= t <= 1). A segment parallel to the
/// plane gives a t that is not finite and false.
bool LinePlaneIntersection(const Math::Vector3d& planeNormal, const Math::Vector3d& planePoint,
                           const Math::Vector3d& lineStart, const Math::Vector3d& lineEnd,
                           Math::Vector3d& point, float& t);

}  // namespace Tumbra::Util2D
