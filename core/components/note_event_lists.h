#pragma once

#include <vector>

#include "core/components/field_table.h"
#include "core/components/note_events.h"

// The note events of a simulation clip, track and instrument entity as their
// latest compute left them; each compute rebuilds its list from scratch.

/// A simulation clip's events, in the sequencer's order.
struct TmClipEvents : std::vector<TmClipEvent> {};

/// A simulation track's events, grouped by clip in member order.
struct TmTrackEvents : std::vector<TmTrackEvent> {};

/// An instrument entity's events: the value changes, dispatched once per
/// substep, apart from the rest.
struct TmInstrumentEvents {
    std::vector<TmInstrumentEvent> events;        ///< every type but kValueChange
    std::vector<TmInstrumentEvent> valueChanges;  ///< kValueChange only
};

template <>
struct TmFieldTable<TmInstrumentEvents> {
    using C = TmInstrumentEvents;
    static constexpr std::tuple kFields{
        TmComponentField("events", &C::events).readOnly(),
        TmComponentField("valueChanges", &C::valueChanges).readOnly(),
    };
};

// The clip and track lists are their own value: no fields.
template <>
struct TmFieldTable<TmClipEvents> {
    static constexpr std::tuple<> kFields{};
};

template <>
struct TmFieldTable<TmTrackEvents> {
    static constexpr std::tuple<> kFields{};
};
