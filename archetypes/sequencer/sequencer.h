#pragma once

#include <cstdint>
#include <vector>

#include "core/components/note_events.h"
#include "core/ecs/entity.h"
#include "core/export.h"

namespace Tumbra {

/// One note of a sequencer: the frames it sounds between, clip-local.
struct _Interval {
    double start = 0.0;
    double end = 0.0;
    ecs::entity note{ecs::null};
};

/// Turns the notes of a simulation clip into note events: at each update it
/// compares the clip-local time with the notes' intervals and reports the
/// notes that stopped, started and go on sounding since the previous update.
/// A component of every simulation clip; scripts may make one for any clip.
/// Copyable. Host thread only.
///
/// The intervals are kept in ascending entity order, the order of the active
/// set, and are listed and sorted again only when the dependency graph's
/// topology has changed since (a note joined or left the clip, or was
/// removed or restored); otherwise an update only reads each note's start
/// and end again. Either way a change is seen at the next update.
class TM_API TmSequencer {
public:
    explicit TmSequencer(ecs::entity clip);

    /// Runs the sequencer at clip-local time `t` (frames) and returns a copy
    /// of the events: kNoteOff for each note active at the previous update
    /// and not now, then kNoteOn for each note active now and not then, then
    /// kValueChange for each note active at both, each group in ascending
    /// entity order, all with time `t`. A NaN time activates nothing.
    std::vector<TmClipEvent> update(double t);
    /// Refills `intervals` from the clip's note members (enabled or not).
    void rebuildIntervals();

    /// Whether the note sounds at t: start <= t and either t <= end or
    /// start == end (then without end); never when end < start.
    static bool contains(const _Interval& interval, double t);
    /// ms since the process-wide time origin, taken from the steady clock at
    /// the first call; wraps after about 49.7 days.
    static std::uint32_t getTimestamp();

    ecs::entity clip;
    std::vector<_Interval> intervals;  ///< the clip's notes, ascending entity value
    std::vector<ecs::entity> active;   ///< notes active at the previous update, ascending
    std::vector<TmClipEvent> events;   ///< of the latest update

private:
    /// Reads each interval's start and end again; false when a note has lost
    /// its note component (the intervals must be rebuilt).
    bool refreshIntervals();
    void append(TmNoteEventType type, ecs::entity note, double t);

    /// The dependency graph's topology revision the intervals were built at.
    std::uint64_t mRevision = ~std::uint64_t{0};
};

}  // namespace Tumbra
