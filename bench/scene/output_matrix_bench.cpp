#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_status.h"
#include "core/buffers/sampler.h"
#include "core/components/time_component.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/main/singletons.h"
#include "core/math/transform.h"
#include "scene/transforms/buffer_matrices.h"

using namespace Tumbra;

namespace {

constexpr std::int64_t kFrames = 10'000;
constexpr std::int64_t kMarkers = 100;

// A solver with its time and an output buffer, and the markers of one sample.
struct Recording {
    Recording() {
        if (!TmGlobals->contains<TmManipulator>()) Context::createSingletons();
        solver = TmRegistry.create();
        TmRegistry.emplace<TmTimeComponent>(solver);
        TmRegistry.emplace<TmOutputBufferComponent>(solver);
        for (std::int64_t i = 0; i != kMarkers; ++i) {
            const ecs::entity marker = TmRegistry.create();
            markers.push_back(marker);
            sample.transforms[marker].matrix =
                Math::translationMatrix(Math::Vector3d(double(i), 0, 0));
        }
    }
    ~Recording() { TmRegistry.clear(); }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    TmOutputBufferComponent& buffer() { return TmRegistry.get<TmOutputBufferComponent>(solver); }

    // Every marker's output matrix at the solver's current frame.
    double readFrame(std::int32_t frame) {
        TmRegistry.get<TmTimeComponent>(solver).currentFrame = frame;
        double sum = 0.0;
        for (const ecs::entity marker : markers) sum += Scene::outputMatrix(marker, solver)[3][0];
        return sum;
    }

    ecs::entity solver{ecs::null};
    std::vector<ecs::entity> markers;
    TmOutputSample sample;
};

void perMarkerFrame(benchmark::State& state) {
    state.counters["per_marker_frame"] = benchmark::Counter(
        double(kFrames * kMarkers),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Records 10,000 frames of a 100-marker sample, reading every marker's output
// matrix through the scene's matrix query after each frame.
void BM_OutputMatrixInsertAndRead(benchmark::State& state) {
    Recording recording;
    for (auto _ : state) {
        double sum = 0.0;
        for (std::int32_t frame = 0; frame != kFrames; ++frame) {
            requireSuccess(Sampler::insert(recording.buffer(), recording.sample, frame));
            sum += recording.readFrame(frame);
        }
        benchmark::DoNotOptimize(sum);
        state.PauseTiming();
        recording.buffer().samples = {};
        state.ResumeTiming();
    }
    perMarkerFrame(state);
}

// Reads every marker's output matrix at every frame of a recorded buffer.
void BM_OutputMatrixRead(benchmark::State& state) {
    Recording recording;
    requireSuccess(Sampler::insert(recording.buffer(), recording.sample, kFrames - 1));
    for (auto _ : state) {
        double sum = 0.0;
        for (std::int32_t frame = 0; frame != kFrames; ++frame) sum += recording.readFrame(frame);
        benchmark::DoNotOptimize(sum);
    }
    perMarkerFrame(state);
}

}  // namespace

BENCHMARK(BM_OutputMatrixInsertAndRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutputMatrixRead)->Unit(benchmark::kMillisecond);
