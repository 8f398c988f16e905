#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// One piece of a fractured cluster.
class TmPiece final
    : public TmArchetypeOf<TmArchetype::kPiece, TmSceneComponent, TmGroupComponent> {};

}  // namespace Tumbra
