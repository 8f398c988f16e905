#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/ecs/dispatcher.h"

// Every case runs at 100,000 events and 1,000,000. The measured work of each
// case is one noinline function, so that its instructions per event can be
// read under callgrind: the inclusive cost of the function divided by its
// calls and by the event count.

using namespace Tumbra::ecs;

namespace {

constexpr std::int64_t kSmall = 100'000;
constexpr std::int64_t kLarge = 1'000'000;

struct Tick {
    std::int64_t value = 0;
};

struct Sum {
    std::int64_t total = 0;
    void on(const Tick& t) { total += t.value; }
};

// A dispatcher with one handler of Tick.
struct Connected {
    dispatcher d;
    Sum sum;
    Connected() { d.sink<Tick>().connect<&Sum::on>(sum); }
};

void perEvent(benchmark::State& state, std::int64_t count) {
    state.counters["per_event"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

[[gnu::noinline]] void triggerAll(dispatcher& d, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) d.trigger(Tick{i});
}

[[gnu::noinline]] void enqueueAll(dispatcher& d, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) d.enqueue<Tick>(i);
}

[[gnu::noinline]] void flush(dispatcher& d) {
    d.update<Tick>();
}

void BM_EcsDispatcherTrigger(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    Connected c;
    for (auto _ : state) {
        triggerAll(c.d, count);
        benchmark::DoNotOptimize(c.sum.total);
    }
    perEvent(state, count);
}

void BM_EcsDispatcherEnqueueUpdate(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    Connected c;
    for (auto _ : state) {
        enqueueAll(c.d, count);
        flush(c.d);
        benchmark::DoNotOptimize(c.sum.total);
    }
    perEvent(state, count);
}

// Queueing alone: the queue is emptied outside the timed part.
void BM_EcsDispatcherEnqueue(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    dispatcher d;
    for (auto _ : state) {
        enqueueAll(d, count);
        state.PauseTiming();
        d.clear<Tick>();
        state.ResumeTiming();
    }
    perEvent(state, count);
}

// The flush alone: the events are queued outside the timed part.
void BM_EcsDispatcherUpdate(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    Connected c;
    for (auto _ : state) {
        state.PauseTiming();
        enqueueAll(c.d, count);
        state.ResumeTiming();
        flush(c.d);
        benchmark::DoNotOptimize(c.sum.total);
    }
    perEvent(state, count);
}

// The machine is shared: five runs each, reported as mean, median and spread.
void counts(benchmark::internal::Benchmark* b) {
    b->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Repetitions(5);
    b->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK(BM_EcsDispatcherTrigger)->Apply(counts);
BENCHMARK(BM_EcsDispatcherEnqueueUpdate)->Apply(counts);
BENCHMARK(BM_EcsDispatcherEnqueue)->Apply(counts);
BENCHMARK(BM_EcsDispatcherUpdate)->Apply(counts);
