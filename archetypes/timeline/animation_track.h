#pragma once

#include "core/components/children_component.h"
#include "core/components/color_component.h"
#include "core/components/parent_component.h"
#include "core/components/track_component.h"
#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A track of animation clips.
class TmAnimationTrack final
    : public TmArchetypeOf<TmArchetype::kAnimationTrack, TmParentComponent, TmChildrenComponent,
                           TmColorComponent, TmSceneComponent, TmTrackComponent> {
public:
    /// For "startState": pulls the clips, then, when the track is enabled in
    /// the interface, refreshes its settings and stores 0 (a disabled track
    /// keeps everything, "startState" too); kSuccess. kIgnored for any other
    /// property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
};

}  // namespace Tumbra
