#pragma once

#include "core/components/limit_component.h"
#include "core/math/types.h"
#include "core/shared/color.h"
#include "render/backend/vertex_buffer_data.h"

// The line meshes of a joint's limit gizmos, in the joint parent's space:
// a green twist fan, a red swing cone or fan and a linear box, line or
// square. Each vertex carries its colour's red, green and blue in the
// normal slot, which the limits pass draws. Pure.
namespace Tumbra::Renderer3D {

inline constexpr TmColor kTwistLimitColor{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr TmColor kSwingLimitColor{1.0f, 0.0f, 0.0f, 1.0f};

/// The three gizmos of one joint; a mesh without vertices draws nothing.
struct LimitMeshes {
    VertexBufferData twist;
    VertexBufferData swing;
    VertexBufferData linear;
};

/// The gizmos of `limit` at the joint frame `parentFrame` (in the parent
/// body's space), `size` scene units across per unit of angle fan or box:
/// - twist, when twist and angularStiffness are above 0: the fan from
///   -twist to +twist about the frame's X;
/// - swing, when angularStiffness and swing1 or swing2 are above 0: the
///   elliptic cone about X for both, else a fan turned a quarter about -Z
///   (swing1 only) or onto the frame's Z (swing2 only);
/// - linear, when linearStiffness is above 0: per axis limited (above 0)
///   the half-extent limit x size: the box for three, the square of the two
///   or the line of the one, otherwise nothing.
/// Limits that are not finite count as not limited.
LimitMeshes buildLimitMeshes(const TmLimitComponent& limit, const Math::Matrix4d& parentFrame,
                             double size);

}  // namespace Tumbra::Renderer3D
