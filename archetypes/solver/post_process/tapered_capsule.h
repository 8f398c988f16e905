#pragma once

#include "core/ecs/entity.h"

namespace Tumbra::PostProcess {

/// A tapered-capsule marker's shape mesh, two spheres of its scaled radii
/// at the ends of its scaled length in its shape frame, as its one mesh
/// piece; then its sphere chain. The end radius is its first child's radius
/// when `shapeRadiusEndFromChild` is set and that only child is a tapered
/// capsule too.
void buildTaperedCapsule(ecs::entity marker);

}  // namespace Tumbra::PostProcess
