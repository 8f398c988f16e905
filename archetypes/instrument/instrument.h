#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// An instrument entity: gathers the note events of its simulation tracks.
class TmInstrument final : public TmArchetypeOf<TmArchetype::kInstrument, TmSceneComponent> {};

}  // namespace Tumbra
