#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/ecs/dispatcher.h"

using namespace Tumbra::ecs;

namespace {

constexpr std::int64_t kEvents = 1'000'000;

struct Tick {
    std::int64_t value = 0;
};

struct Sum {
    std::int64_t total = 0;
    void on(const Tick& t) { total += t.value; }
};

void perEvent(benchmark::State& state) {
    state.counters["per_event"] =
        benchmark::Counter(double(kEvents), benchmark::Counter::kIsIterationInvariantRate |
                                                benchmark::Counter::kInvert);
}

void BM_EcsDispatcherTrigger(benchmark::State& state) {
    dispatcher d;
    Sum sum;
    d.sink<Tick>().connect<&Sum::on>(sum);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < kEvents; ++i) d.trigger(Tick{i});
        benchmark::DoNotOptimize(sum.total);
    }
    perEvent(state);
}

void BM_EcsDispatcherEnqueueUpdate(benchmark::State& state) {
    dispatcher d;
    Sum sum;
    d.sink<Tick>().connect<&Sum::on>(sum);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < kEvents; ++i) d.enqueue<Tick>(i);
        d.update<Tick>();
        benchmark::DoNotOptimize(sum.total);
    }
    perEvent(state);
}

}  // namespace

// The machine is shared: five runs each, reported as mean, median and spread.
BENCHMARK(BM_EcsDispatcherTrigger)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EcsDispatcherEnqueueUpdate)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
