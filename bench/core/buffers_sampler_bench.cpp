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

/// A simulation sample of one frame: each marker's transform and body state.
TmSimulationSample simulationSample(const std::vector<ecs::entity>& entities, double x) {
    TmSimulationSample sample;
    for (const ecs::entity e : entities) {
        sample.transforms[e].matrix = Math::translationMatrix(Math::Vector3d(x, 0, 0));
        sample.rigidStates[e].sleeping = false;
    }
    return sample;
}

// One frame of 100 markers, as the solver's fetch makes it: the sample built
// marker by marker and inserted at the next index of a buffer that already
// holds 1,000 frames.
void BM_BuffersBuildAndInsertFrame(benchmark::State& state) {
    const std::vector<ecs::entity> entities = markers();
    TmSimulationBufferComponent buffer;
    requireSuccess(Sampler::insert(buffer, simulationSample(entities, 0.0), 999));
    std::uint64_t frame = 1'000;
    for (auto _ : state) {
        requireSuccess(Sampler::insert(buffer, simulationSample(entities, double(frame)), frame));
        ++frame;
        if (frame == 2'000) {
            state.PauseTiming();
            buffer.samples.resize(1'000);
            frame = 1'000;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BuffersBuildAndInsertFrame)->Unit(benchmark::kMicrosecond);

// The same frame inserted ten frames beyond the end: nine gap samples are
// filled with copies of it.
void BM_BuffersInsertFrameAfterGap(benchmark::State& state) {
    const std::vector<ecs::entity> entities = markers();
    const TmSimulationSample sample = simulationSample(entities, 1.0);
    for (auto _ : state) {
        TmSimulationBufferComponent buffer;
        requireSuccess(buffer.insert(9, &sample));
        benchmark::DoNotOptimize(buffer.samples.data());
        state.PauseTiming();
        buffer = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuffersInsertFrameAfterGap)->Unit(benchmark::kMicrosecond);

/// A simulation buffer that holds one frame of the markers.
TmSimulationBufferComponent oneFrame(const std::vector<ecs::entity>& entities) {
    TmSimulationBufferComponent buffer;
    requireSuccess(Sampler::insert(buffer, simulationSample(entities, 1.0), 0));
    return buffer;
}

// Every marker's transform and body state of one recorded frame, by entity.
void BM_BuffersReadFrame(benchmark::State& state) {
    const std::vector<ecs::entity> entities = markers();
    const TmSimulationBufferComponent buffer = oneFrame(entities);
    const TmSimulationSample& recorded = buffer.samples.front();
    for (auto _ : state) {
        double sum = 0.0;
        for (const ecs::entity e : entities) {
            sum += recorded.transforms.find(e)->second.matrix[3][0];
            sum += recorded.rigidStates.find(e)->second.sleeping ? 1.0 : 0.0;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BuffersReadFrame);

// The same values walked in entity order, both maps side by side.
void BM_BuffersReadFrameInEntityOrder(benchmark::State& state) {
    const TmSimulationBufferComponent buffer = oneFrame(markers());
    const TmSimulationSample& recorded = buffer.samples.front();
    for (auto _ : state) {
        double sum = 0.0;
        const auto* body = recorded.rigidStates.begin();
        for (const auto& [entity, transform] : recorded.transforms) {
            sum += transform.matrix[3][0];
            sum += (body++)->second.sleeping ? 1.0 : 0.0;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BuffersReadFrameInEntityOrder);

}  // namespace

BENCHMARK(BM_BuffersInsertAndReadOutput)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuffersReadOutput)->Unit(benchmark::kMillisecond);
