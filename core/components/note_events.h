#pragma once

#include <cstdint>
#include <string>

#include "core/ecs/entity.h"

/// What happened to a note at an update of its clip's sequencer.
enum class TmNoteEventType : std::int32_t {
    kNoteOff = 0,          ///< the note stopped sounding
    kNoteOn = 1,           ///< the note started sounding
    kValueChange = 2,      ///< the note sounds on
    kInstrumentReset = 3,  ///< sent by the start state's post-processing
};

/// One event of a simulation clip's sequencer.
struct TmClipEvent {
    TmNoteEventType type = TmNoteEventType::kNoteOff;
    /// ms since the process-wide time origin (TmSequencer::getTimestamp).
    std::uint32_t timestamp = 0;
    double time = 0.0;  ///< frames, clip-local
    Tumbra::ecs::entity clip{Tumbra::ecs::null};
    Tumbra::ecs::entity note{Tumbra::ecs::null};

    bool operator==(const TmClipEvent&) const = default;
};

/// A clip event as a simulation track gathered it.
struct TmTrackEvent : TmClipEvent {
    Tumbra::ecs::entity track{Tumbra::ecs::null};

    bool operator==(const TmTrackEvent&) const = default;
};

/// A track event as an instrument entity gathered it, for the instrument
/// registered under `instrumentName`.
struct TmInstrumentEvent : TmTrackEvent {
    /// The solver; null as gathered, filled in by the dispatch.
    Tumbra::ecs::entity scene{Tumbra::ecs::null};
    std::int32_t substep = 0;  ///< 0 as gathered
    double dt = 0.0;           ///< s; 0 as gathered
    Tumbra::ecs::entity instrument{Tumbra::ecs::null};
    std::string instrumentName;  ///< the instrument's "typeName" when gathered

    bool operator==(const TmInstrumentEvent&) const = default;
};
