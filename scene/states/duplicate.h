#pragma once

#include "core/ecs/entity.h"

namespace Tumbra::Scene {

/// A new entity of the same archetype under a unique form of the name, with
/// the source's property values stored directly (no change events) and, for
/// a clip, its animation. Connections, memberships, parent, flags, selection
/// and removal state are not copied. Null when the copy cannot be created.
ecs::entity duplicate(ecs::entity entity);

}  // namespace Tumbra::Scene
