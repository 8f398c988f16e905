#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A clip of notes on a simulation track.
class TmSimulationClip final : public TmArchetypeOf<TmArchetype::kSimulationClip, TmSceneComponent,
                                                    TmTrackMembershipComponent> {};

}  // namespace Tumbra
