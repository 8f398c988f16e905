#pragma once

#include "core/buffers/sample_types.h"

// The points and contact normals whole-body control tracks at the end
// effectors, into the immediate queue. Host thread only.
namespace Tumbra::Renderer3D {

/// For each driven entity of the animation sample with an end effector that
/// is not Off (line thickness 1): a dark grey filled sphere of radius 0.2 at
/// its first point, and for a contact point or area a red line of length 1
/// along that point's normal (when the normal is longer than 0.001); a
/// contact area draws all four points so.
void submitEndEffectors(const TmAnimationSample& animation);

}  // namespace Tumbra::Renderer3D
