#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// Static collision geometry of a solver.
class TmEnvironment final : public TmArchetypeOf<TmArchetype::kEnvironment, TmSceneComponent> {};

}  // namespace Tumbra
