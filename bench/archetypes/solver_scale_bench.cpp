// Frames of one solver over many markers, as a host plays them: a parent
// chain (each marker under the one before) and a flat scene (every marker
// under the solver). The time per marker must not grow with the markers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_status.h"
#include "bench/frame_owning_host.h"
#include "bench/scale_sizes.h"
#include "core/api/hierarchy.h"
#include "core/api/host.h"
#include "core/api/lifecycle.h"
#include "core/api/scene.h"
#include "core/api/scene_states.h"
#include "core/host/host_interface.h"

namespace {

using Tumbra::ecs::entity;

constexpr double kSpacing = 30.0;  ///< cm between markers, more than a marker is wide
constexpr int kFrames = 3;         ///< frames timed, the start frame first

using BenchHost = FrameOwningHost;

BenchHost& host() {
    static BenchHost made;
    static const bool started = (requireSuccess(TmInit(&made, TmContextState::kIdle)), true);
    (void)started;
    return made;
}

Tumbra::Math::Matrix4d translation(double x, double y) {
    Tumbra::Math::Matrix4d m(1.0);
    m[3] = Tumbra::Math::Vector4d(x, y, 0.0, 1.0);
    return m;
}

/// A solver with that many markers in a row, each under the one before when
/// chained, else under the solver.
entity build(int markers, bool chained) {
    Tumbra::Host::Interface& h = host();
    requireSuccess(TmSceneClear());
    const entity solver = h.create(TmArchetype::kSolver, "solver", Tumbra::ecs::null);
    entity parent = solver;
    for (int i = 0; i < markers; ++i) {
        const entity marker = h.create(TmArchetype::kMarker, "m" + std::to_string(i), parent);
        requireSuccess(h.setParent(marker, parent));
        requireSuccess(h.assign(marker, solver));
        requireSuccess(h.setMatrix(marker, "inputMatrix",
                                   translation(kSpacing * (i % 100), kSpacing * (i / 100)), false));
        if (chained) parent = marker;
    }
    return solver;
}

void showFrame(entity solver, int frame) {
    Tumbra::Host::Interface& h = host();
    h.setAbsoluteFrame(frame);
    (void)h.setTime(solver, "currentTime", (frame + 0.5) / h.getPlaybackRate(), false);
    (void)h.getInteger(solver, "startState");
}

/// Frames per second from the start frame, which builds the world.
void frames(benchmark::State& state, bool chained) {
    const auto markers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const entity solver = build(markers, chained);
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) showFrame(solver, frame);
    }
    state.counters["markers"] = markers;
    state.counters["fps"] =
        benchmark::Counter(double(kFrames), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["us_per_marker_frame"] = benchmark::Counter(
        1e-6 * double(kFrames) * markers,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ChainFrames(benchmark::State& state) {
    frames(state, true);
}
void BM_FlatFrames(benchmark::State& state) {
    frames(state, false);
}
BENCHMARK(BM_ChainFrames)->Apply(scaleSizes);
BENCHMARK(BM_FlatFrames)->Apply(scaleSizes);

}  // namespace
