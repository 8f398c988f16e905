#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A viewport, drawn through the camera connected to it.
class TmViewport final : public TmArchetypeOf<TmArchetype::kViewport, TmSceneComponent> {};

}  // namespace Tumbra
