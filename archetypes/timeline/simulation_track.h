#pragma once

#include "core/components/children_component.h"
#include "core/components/color_component.h"
#include "core/components/note_event_lists.h"
#include "core/components/parent_component.h"
#include "core/components/track_component.h"
#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A track of simulation clips: gathers their note events for its instrument.
class TmSimulationTrack final
    : public TmArchetypeOf<TmArchetype::kSimulationTrack, TmParentComponent, TmChildrenComponent,
                           TmColorComponent, TmSceneComponent, TmTrackComponent, TmTrackEvents> {
public:
    /// For "startState": pulls the clips, refreshes the settings, and
    /// replaces its TmTrackEvents (update signal) with the events of every
    /// clip member (member order, enabled or not; "mute" and "solo" do not
    /// filter) stamped with this track; stores 0, kSuccess. kIgnored for any
    /// other property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
};

}  // namespace Tumbra
