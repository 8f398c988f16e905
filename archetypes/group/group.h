#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A group of markers of one solver that share their behaviour.
class TmGroup final
    : public TmArchetypeOf<TmArchetype::kGroup, TmSceneComponent, TmMembersChangedComponent> {};

}  // namespace Tumbra
