#pragma once

#include "core/buffers/samples.h"
#include "core/ecs/entity.h"
#include "core/math/types.h"

// The outlines of a solver's bodies: the thick front-layer outline of the
// selected, thin or thick inside-layer outlines of the rest, each in its
// outline colour, into the per-layer lists (lead, hovered, or the wireframe
// style) or the combined list. Host thread only.
namespace Tumbra::Renderer3D {

/// The outline items of the visible, non-Wire markers of the output
/// transforms (drawn at rest x transform); in the shaded style only the
/// selected ones, those of display type 9, or all while the live flag holds
/// or the solver is selected.
void submitOutline(const TmEntityMap<TmTransformComponent>& output, ecs::entity solver);

}  // namespace Tumbra::Renderer3D
