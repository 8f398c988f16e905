#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A marker: a rigid body tied to a transform of the host's animation.
class TmMarker final
    : public TmArchetypeOf<TmArchetype::kMarker, TmSceneComponent, TmGroupComponent,
                           TmCharacterComponent, TmClipMembershipComponent> {};

}  // namespace Tumbra
