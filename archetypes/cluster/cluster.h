#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A fracture cluster: a mesh split into pieces glued together.
class TmCluster final
    : public TmArchetypeOf<TmArchetype::kCluster, TmSceneComponent, TmGroupComponent> {};

}  // namespace Tumbra
