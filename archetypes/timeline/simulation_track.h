#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A track of simulation clips.
class TmSimulationTrack final
    : public TmArchetypeOf<TmArchetype::kSimulationTrack, TmSceneComponent> {};

}  // namespace Tumbra
