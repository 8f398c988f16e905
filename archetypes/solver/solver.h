#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// The solver: one physics scene stepped frame by frame over its members.
class TmSolver final
    : public TmArchetypeOf<TmArchetype::kSolver, TmSceneComponent, TmMembersChangedComponent> {};

}  // namespace Tumbra
