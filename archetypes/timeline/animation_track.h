#pragma once

#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A track of animation clips.
class TmAnimationTrack final
    : public TmArchetypeOf<TmArchetype::kAnimationTrack, TmSceneComponent> {};

}  // namespace Tumbra
