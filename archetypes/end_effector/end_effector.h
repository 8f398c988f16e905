#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A target of a character's whole-body control.
class TmEndEffector final
    : public TmArchetypeOf<TmArchetype::kEndEffector, TmSceneComponent, TmCharacterComponent> {};

}  // namespace Tumbra
