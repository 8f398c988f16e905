#pragma once

#include "core/ecs/entity.h"

struct TmScaleComponent;

namespace Tumbra::Host {
class Interface;
}  // namespace Tumbra::Host

// What the constraint archetypes share: the two markers they tie and the
// phase of their computes.
namespace Tumbra::Constraints {

/// The joint's `child` and `parent`: the entities connected into
/// "childMarker" and "parentMarker", null when nothing is.
void connectEnds(ecs::entity constraint);

/// Whether the constraint is past its start: the host's relative frame is
/// above 0 and the constraint is initialised, so that only its current state
/// is refreshed.
bool pastStart(Host::Interface& host, ecs::entity constraint);

/// The scale of a live entity that has one; null otherwise.
const TmScaleComponent* scaleOf(ecs::entity entity);

}  // namespace Tumbra::Constraints
