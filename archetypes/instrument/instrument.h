#pragma once

#include "core/components/note_event_lists.h"
#include "scene/archetype/archetype_of.h"
#include "scene/connections/member_caches.h"

namespace Tumbra {

/// An instrument entity: gathers the note events of its simulation tracks
/// for the implementation registered under its "typeName".
class TmInstrument final
    : public TmArchetypeOf<TmArchetype::kInstrument, TmSceneComponent, TmInstrumentEvents> {
public:
    /// For "startState": pulls the tracks, replaces its TmInstrumentEvents
    /// (update signal) and gathers every event of every track member (member
    /// order, enabled or not) with `substep` and `dt` 0, this instrument and
    /// its "typeName": kValueChange into `valueChanges`, the rest into
    /// `events`; stores 0, kSuccess. kIgnored for any other property.
    TmStatus compute(ecs::entity entity, TmProperty* property,
                     Host::Interface* host) const override;
};

}  // namespace Tumbra
