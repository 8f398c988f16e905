#pragma once

#include "core/buffers/sample_types.h"
#include "core/ecs/entity.h"

// The wire lines of a solver's bodies whose effective display type is Wire,
// into the back end's wireframe list. Host thread only.
namespace Tumbra::Renderer3D {

/// One item per visible Wire marker (its wire mesh at rest x transform) and
/// per piece of a visible Wire cluster (at rest x piece x scale), as lines
/// one pixel wide in the fill colour of its drawable colours.
void submitWireframe(const TmEntityMap<TmTransformComponent>& output, ecs::entity solver);

}  // namespace Tumbra::Renderer3D
