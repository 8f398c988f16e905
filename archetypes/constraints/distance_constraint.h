#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// Keeps two markers within a distance of each other.
class TmDistanceConstraint final
    : public TmArchetypeOf<TmArchetype::kDistanceConstraint, TmSceneComponent> {};

}  // namespace Tumbra
