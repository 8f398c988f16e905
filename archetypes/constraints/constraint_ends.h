#pragma once

#include "core/ecs/entity.h"

struct TmScaleComponent;

// What the constraint archetypes share about the two markers they tie.
namespace Tumbra::Constraints {

/// The joint's `child` and `parent`: the entities connected into
/// "childMarker" and "parentMarker", null when nothing is.
void connectEnds(ecs::entity constraint);

/// The scale of a live entity that has one; null otherwise.
const TmScaleComponent* scaleOf(ecs::entity entity);

}  // namespace Tumbra::Constraints
