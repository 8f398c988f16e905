#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "archetypes/sequencer/sequencer.h"
#include "core/components/note_component.h"
#include "core/context/registry.h"
#include "core/main/main.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"

// A simulation clip of 10,000 notes, each sounding for 20 to 79 frames
// somewhere in 1,000 frames (a few hundred at a time), updated once a frame.

namespace {

using Tumbra::TmSequencer;
using Tumbra::ecs::entity;

constexpr int kNotes = 10'000;
constexpr int kFrames = 1'000;

struct Clip {
    entity clip;
    std::vector<entity> notes;
};

const Clip& clipOfNotes() {
    static const Clip made = [] {
        (void)Tumbra::Main::init(nullptr, TmContextState::kIdle);  // kSuccess once
        Clip c{Tumbra::Scene::create(TmArchetype::kSimulationClip, "clip", Tumbra::ecs::null), {}};
        std::uint32_t seed = 12345;
        for (int i = 0; i < kNotes; ++i) {
            const entity note =
                Tumbra::Scene::create(TmArchetype::kNote, "note", Tumbra::ecs::null);
            (void)Tumbra::Scene::assign(note, c.clip);  // always kSuccess
            seed = seed * 1664525u + 1013904223u;
            TmNoteComponent& n = TmRegistry.get<TmNoteComponent>(note);
            n.start = static_cast<std::int32_t>(seed % kFrames);
            n.end = n.start + 20 + static_cast<std::int32_t>((seed >> 16) % 60);
            c.notes.push_back(note);
        }
        return c;
    }();
    return made;
}

/// One update per frame, the notes unchanged.
void BM_SequencerUpdate(benchmark::State& state) {
    TmSequencer sequencer(clipOfNotes().clip);
    std::size_t events = 0;
    int frame = 0;
    for (auto _ : state) {
        events += sequencer.update(frame).size();
        frame = (frame + 1) % kFrames;
    }
    state.counters["events/update"] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SequencerUpdate)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

/// One note's end moves every frame: read at the next update, nothing sorted.
void BM_SequencerUpdateWithAMovingNote(benchmark::State& state) {
    const Clip& c = clipOfNotes();
    TmSequencer sequencer(c.clip);
    int frame = 0;
    for (auto _ : state) {
        TmRegistry.get<TmNoteComponent>(c.notes[frame % kNotes]).end += 1;
        benchmark::DoNotOptimize(sequencer.update(frame));
        frame = (frame + 1) % kFrames;
    }
}
BENCHMARK(BM_SequencerUpdateWithAMovingNote)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

/// The notes listed and sorted again before every update: what the update
/// costs when the membership changes every frame.
void BM_SequencerUpdateRelistingEveryFrame(benchmark::State& state) {
    TmSequencer sequencer(clipOfNotes().clip);
    int frame = 0;
    for (auto _ : state) {
        sequencer.rebuildIntervals();
        benchmark::DoNotOptimize(sequencer.update(frame));
        frame = (frame + 1) % kFrames;
    }
}
BENCHMARK(BM_SequencerUpdateRelistingEveryFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kFrames);

}  // namespace
