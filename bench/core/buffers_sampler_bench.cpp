#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_status.h"
#include "core/buffers/sampler.h"
#include "core/math/transform.h"

using namespace Tumbra;

namespace {

constexpr std::int64_t kFrames = 10'000;
constexpr std::int64_t kMarkers = 100;

std::vector<ecs::entity> markers() {
    std::vector<ecs::entity> result;
    for (std::uint32_t i = 1; i <= kMarkers; ++i) result.push_back(ecs::make_entity(i, 0));
    return result;
}

TmOutputSample outputSample(const std::vector<ecs::entity>& entities) {
    TmOutputSample sample;
    for (const ecs::entity e : entities) {
        sample.transforms[e].matrix =
            Math::translationMatrix(Math::Vector3d(double(ecs::to_integral(e)), 0, 0));
    }
    return sample;
}

// Time per marker and frame, beside the time per iteration.
void perMarkerFrame(benchmark::State& state) {
    state.counters["per_marker_frame"] = benchmark::Counter(
        double(kFrames * kMarkers),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Records 10,000 frames of a 100-marker sample into an output buffer, each
// frame read back at once: every marker's output matrix at that frame.
void BM_BuffersInsertAndReadOutput(benchmark::State& state) {
    const std::vector<ecs::entity> entities = markers();
    const TmOutputSample sample = outputSample(entities);
    for (auto _ : state) {
        TmOutputBufferComponent buffer;
        double sum = 0.0;
        for (std::int64_t frame = 0; frame != kFrames; ++frame) {
            requireSuccess(Sampler::insert(buffer, sample, frame));
            const TmOutputSample& recorded = Sampler::at(buffer, frame);
            for (const ecs::entity e : entities)
                sum += recorded.transforms.find(e)->second.matrix[3][0];
        }
        benchmark::DoNotOptimize(sum);
        state.PauseTiming();
        buffer = {};
        state.ResumeTiming();
    }
    perMarkerFrame(state);
}

// Reads every marker's output matrix of every frame of a recorded buffer.
void BM_BuffersReadOutput(benchmark::State& state) {
    const std::vector<ecs::entity> entities = markers();
    TmOutputBufferComponent buffer;
    requireSuccess(Sampler::insert(buffer, outputSample(entities), kFrames - 1));
    for (auto _ : state) {
        double sum = 0.0;
        for (std::int64_t frame = 0; frame != kFrames; ++frame) {
            const TmOutputSample& recorded = Sampler::at(buffer, frame);
            for (const ecs::entity e : entities)
                sum += recorded.transforms.find(e)->second.matrix[3][0];
        }
        benchmark::DoNotOptimize(sum);
    }
    perMarkerFrame(state);
}

}  // namespace

BENCHMARK(BM_BuffersInsertAndReadOutput)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuffersReadOutput)->Unit(benchmark::kMillisecond);
