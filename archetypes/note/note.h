#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A note of a simulation clip: an interval that drives an instrument.
class TmNote final
    : public TmArchetypeOf<TmArchetype::kNote, TmSceneComponent, TmClipMembershipComponent> {};

}  // namespace Tumbra
