#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// Fixes two markers to each other.
class TmFixedConstraint final
    : public TmArchetypeOf<TmArchetype::kFixedConstraint, TmSceneComponent> {};

}  // namespace Tumbra
