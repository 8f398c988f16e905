#pragma once

#include "core/ecs/entity.h"

// The recorded path of each marker of a solver. Host thread only.
namespace Tumbra::Renderer3D {

/// One wireframe item per enabled, not removed marker member of the solver
/// with drawing flags and a trajectory mesh: that mesh as a line strip at
/// the solver's rest matrix, px(2) thick, in the marker's colour, layer
/// kInside.
void submitTrajectories(ecs::entity solver);

}  // namespace Tumbra::Renderer3D
