#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A character: markers driven together by whole-body control.
class TmCharacter final : public TmArchetypeOf<TmArchetype::kCharacter, TmSceneComponent> {};

}  // namespace Tumbra
