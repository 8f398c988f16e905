#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A camera of the viewports.
class TmCamera final : public TmArchetypeOf<TmArchetype::kCamera, TmSceneComponent> {};

}  // namespace Tumbra
