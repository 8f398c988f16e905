#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// Pins a marker to a point in space.
class TmPinConstraint final : public TmArchetypeOf<TmArchetype::kPinConstraint, TmSceneComponent> {
};

}  // namespace Tumbra
