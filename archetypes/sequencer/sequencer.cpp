#include "archetypes/sequencer/sequencer.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "core/components/note_component.h"
#include "core/context/registry.h"
#include "scene/connections/membership.h"
#include "scene/graph/dependency_graph.h"

namespace Tumbra {

namespace {

std::uint64_t topologyRevision() {
    return TmGlobals->get<TmDependencyGraph>().topologyRevision();
}

bool byEntity(const _Interval& a, const _Interval& b) {
    return a.note < b.note;
}

}  // namespace

TmSequencer::TmSequencer(ecs::entity clip) : clip(clip) {}

bool TmSequencer::contains(const _Interval& interval, double t) {
    return interval.start <= t && (t <= interval.end || interval.start == interval.end);
}

std::uint32_t TmSequencer::getTimestamp() {
    using Clock = std::chrono::steady_clock;
    // The time origin of the process, initialised once, thread-safe.
    static const Clock::time_point origin = Clock::now();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - origin);
    return static_cast<std::uint32_t>(elapsed.count() / 1'000'000);
}

void TmSequencer::rebuildIntervals() {
    intervals.clear();
    for (const ecs::entity note : Scene::findMembers(clip, TmArchetype::kNote, false)) {
        const TmNoteComponent& n = TmRegistry.get<TmNoteComponent>(note);
        intervals.push_back({static_cast<double>(n.start), static_cast<double>(n.end), note});
    }
    std::sort(intervals.begin(), intervals.end(), byEntity);
    mRevision = topologyRevision();
}

bool TmSequencer::refreshIntervals() {
    for (_Interval& interval : intervals) {
        const TmNoteComponent* n = TmRegistry.try_get<TmNoteComponent>(interval.note);
        if (!n) return false;
        interval.start = n->start;
        interval.end = n->end;
    }
    return true;
}

void TmSequencer::append(TmNoteEventType type, ecs::entity note, double t) {
    events.push_back({type, getTimestamp(), t, clip, note});
}

std::vector<TmClipEvent> TmSequencer::update(double t) {
    if (mRevision != topologyRevision() || !refreshIntervals()) rebuildIntervals();
    events.clear();

    std::vector<ecs::entity> now;
    for (const _Interval& interval : intervals)
        if (contains(interval, t)) now.push_back(interval.note);

    // Both sets ascend: each difference is one pass. Appended in type order,
    // the events need no sort (they all have time t).
    std::vector<ecs::entity> left, joined, stayed;
    std::set_difference(active.begin(), active.end(), now.begin(), now.end(),
                        std::back_inserter(left));
    std::set_difference(now.begin(), now.end(), active.begin(), active.end(),
                        std::back_inserter(joined));
    std::set_intersection(now.begin(), now.end(), active.begin(), active.end(),
                          std::back_inserter(stayed));
    for (const ecs::entity note : left) append(TmNoteEventType::kNoteOff, note, t);
    for (const ecs::entity note : joined) append(TmNoteEventType::kNoteOn, note, t);
    for (const ecs::entity note : stayed) append(TmNoteEventType::kValueChange, note, t);
    active = std::move(now);
    return events;
}

}  // namespace Tumbra
