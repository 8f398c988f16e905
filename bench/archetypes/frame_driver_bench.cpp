#include <benchmark/benchmark.h>

#include <vector>

#include "bench/frame_owning_host.h"
#include "core/api/host.h"
#include "core/api/lifecycle.h"
#include "core/api/scene_transforms.h"
#include "host/character.h"

// Ten characters of fifteen markers, each under its own solver above a
// ground, played through the exported functions as a host does: per frame
// every solver is evaluated and every output matrix read. Frames 0 to 100
// loop, so one pass in 101 is a start state.

namespace {

constexpr int kCharacters = 10;
constexpr int kFrames = 100;

using BenchHost = FrameOwningHost;

const std::vector<Sample::Character>& characters() {
    static BenchHost host;
    static const std::vector<Sample::Character> made = [] {
        (void)TmInit(&host, TmContextState::kIdle);  // kSuccess once
        std::vector<Sample::Character> list;
        for (int i = 0; i < kCharacters; ++i) list.push_back(Sample::buildCharacter());
        return list;
    }();
    return made;
}

void BM_FrameOfTenCharacters(benchmark::State& state) {
    const std::vector<Sample::Character>& all = characters();
    int frame = 0;
    double checksum = 0.0;
    for (auto _ : state) {
        for (const Sample::Character& character : all) {
            Sample::showFrame(character, frame);
            for (const auto marker : character.markers)
                checksum += TmSceneGetOutputMatrix(marker, character.solver)[3].y;
        }
        frame = (frame + 1) % (kFrames + 1);
    }
    benchmark::DoNotOptimize(checksum);
    state.counters["markers"] = kCharacters * 15;
}
BENCHMARK(BM_FrameOfTenCharacters)->Unit(benchmark::kMicrosecond)->Iterations(kFrames + 1);

}  // namespace
