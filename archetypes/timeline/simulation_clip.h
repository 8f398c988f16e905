#pragma once

#include "core/components/children_component.h"
#include "core/components/clip_component.h"
#include "core/components/color_component.h"
#include "core/components/export_component.h"
#include "core/components/note_event_lists.h"
#include "core/components/parent_component.h"
#include "core/components/root_component.h"
#include "scene/animation/clip_animation.h"
#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// A clip of notes on a simulation track; its sequencer turns the notes
/// into note events at the clip-local time.
class TmSimulationClip final
    : public TmArchetypeOf<TmArchetype::kSimulationClip, TmParentComponent, TmChildrenComponent,
                           TmRootComponent, TmClipComponent, TmSceneComponent,
                           TmTrackMembershipComponent, TmClipAnimation, TmClipEvents,
                           TmColorComponent, TmExportComponent> {
    using Base = TmArchetypeOf<TmArchetype::kSimulationClip, TmParentComponent, TmChildrenComponent,
                               TmRootComponent, TmClipComponent, TmSceneComponent,
                               TmTrackMembershipComponent, TmClipAnimation, TmClipEvents,
                               TmColorComponent, TmExportComponent>;

public:
    /// The components above, then the clip's TmSequencer.
    ecs::entity create(const std::string& name) const override;
    /// For "startState": computes the start state of every note member
    /// (enabled or not); stores "start", "end", "mute" and the colour; runs
    /// the sequencer at the current frame minus "start" and stores its
    /// events as the clip's TmClipEvents (update signal); stores 0,
    /// kSuccess. The current frame is the current scene's buffer index in
    /// Live Mode, else the host's relative frame. kIgnored for any other
    /// property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
};

}  // namespace Tumbra
