#pragma once

#include "core/buffers/sample_types.h"

// The bodies' inertia boxes, into the immediate queue. Host thread only.
namespace Tumbra::Renderer3D {

/// For each simulated marker or piece with its rigid settings and shape
/// (line thickness 1): a wireframe box in the body's colour, placed at its
/// centre of mass and turned to its principal axes, its edges the unit
/// angular mass times half the mean extent. A body without angular mass
/// draws none.
void submitInertia(const TmSimulationSample& simulation);

}  // namespace Tumbra::Renderer3D
