#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A clip of keyframed animation on an animation track.
class TmAnimationClip final : public TmArchetypeOf<TmArchetype::kAnimationClip, TmSceneComponent,
                                                   TmTrackMembershipComponent> {};

}  // namespace Tumbra
