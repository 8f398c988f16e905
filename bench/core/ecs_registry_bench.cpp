#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "core/ecs/registry.h"

using namespace Tumbra::ecs;

namespace {

constexpr std::int64_t kEntities = 1'000'000;

struct Position {
    double x = 0.0;
    double y = 0.0;
};

struct Velocity {
    double x = 1.0;
    double y = 1.0;
};

struct Singleton {
    int value = 0;
};

// Time per entity, shown beside the time per iteration.
void perEntity(benchmark::State& state, std::int64_t count) {
    state.counters["per_entity"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Filled outside the timed part: every entity has a Position, and a Velocity
// when its number is a multiple of velocityEvery.
void fill(registry& reg, std::int64_t velocityEvery) {
    for (std::int64_t i = 0; i < kEntities; ++i) {
        const entity e = reg.create();
        reg.emplace<Position>(e);
        if (velocityEvery && i % velocityEvery == 0) reg.emplace<Velocity>(e);
    }
}

void BM_EcsCreate(benchmark::State& state) {
    for (auto _ : state) {
        auto reg = std::make_unique<registry>();
        for (std::int64_t i = 0; i < kEntities; ++i) benchmark::DoNotOptimize(reg->create());
        state.PauseTiming();
        reg.reset();
        state.ResumeTiming();
    }
    perEntity(state, kEntities);
}

void BM_EcsCreateEmplace(benchmark::State& state) {
    for (auto _ : state) {
        auto reg = std::make_unique<registry>();
        for (std::int64_t i = 0; i < kEntities; ++i)
            benchmark::DoNotOptimize(reg->emplace<Position>(reg->create()));
        state.PauseTiming();
        reg.reset();
        state.ResumeTiming();
    }
    perEntity(state, kEntities);
}

// The same into a registry that held as many entities before and was
// cleared: its memory is in place, so this times the registry alone, without
// the system's first touch of fresh memory.
void BM_EcsCreateEmplaceCleared(benchmark::State& state) {
    registry reg;
    fill(reg, 0);
    reg.clear();
    for (auto _ : state) {
        for (std::int64_t i = 0; i < kEntities; ++i)
            benchmark::DoNotOptimize(reg.emplace<Position>(reg.create()));
        state.PauseTiming();
        reg.clear();
        state.ResumeTiming();
    }
    perEntity(state, kEntities);
}

void BM_EcsViewOne(benchmark::State& state) {
    registry reg;
    fill(reg, 0);
    for (auto _ : state) reg.view<Position>().each([](Position& p) { p.x += 1.0; });
    perEntity(state, kEntities);
}

void BM_EcsViewTwo(benchmark::State& state) {
    registry reg;
    fill(reg, state.range(0));
    for (auto _ : state)
        reg.view<Position, Velocity>().each([](Position& p, const Velocity& v) { p.x += v.x; });
    perEntity(state, kEntities / state.range(0));
}

void BM_EcsRandomGet(benchmark::State& state) {
    registry reg;
    fill(reg, 0);
    std::vector<entity> order;
    reg.each([&](entity e) { order.push_back(e); });
    std::shuffle(order.begin(), order.end(), std::mt19937{42});
    for (auto _ : state)
        for (const entity e : order) benchmark::DoNotOptimize(reg.get<Position>(e).x);
    perEntity(state, kEntities);
}

void BM_EcsDestroy(benchmark::State& state) {
    std::vector<entity> order;
    for (auto _ : state) {
        state.PauseTiming();
        auto reg = std::make_unique<registry>();
        fill(*reg, 2);
        order.clear();
        reg->each([&](entity e) { order.push_back(e); });
        state.ResumeTiming();
        for (const entity e : order) reg->destroy(e);
        state.PauseTiming();
        reg.reset();
        state.ResumeTiming();
    }
    perEntity(state, kEntities);
}

void BM_EcsContextGet(benchmark::State& state) {
    registry reg;
    reg.ctx().emplace<Position>();
    reg.ctx().emplace<Velocity>();
    reg.ctx().emplace<Singleton>();
    for (auto _ : state) benchmark::DoNotOptimize(reg.ctx().get<Singleton>().value);
}

}  // namespace

// The machine is shared: five runs each, reported as mean, median and spread.
BENCHMARK(BM_EcsCreate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EcsCreateEmplace)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EcsCreateEmplaceCleared)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EcsViewOne)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EcsViewTwo)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EcsRandomGet)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EcsDestroy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EcsContextGet)->Repetitions(5)->ReportAggregatesOnly(true);
