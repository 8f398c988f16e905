#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "core/ecs/entity_registry.h"

// Every case runs at 100,000 entities (in cache) and 1,000,000. The measured
// work of each case is one noinline function, so that its instructions per
// entity can be read under callgrind: the inclusive cost of the function
// divided by its calls and by the entity count.

using namespace Tumbra::ecs;

namespace {

constexpr std::int64_t kSmall = 100'000;
constexpr std::int64_t kLarge = 1'000'000;

// Two 24-byte components.
struct Position {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct Velocity {
    double x = 1.0;
    double y = 1.0;
    double z = 1.0;
};

static_assert(sizeof(Position) == 24 && sizeof(Velocity) == 24);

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
void fill(registry& reg, std::int64_t count, std::int64_t velocityEvery) {
    for (std::int64_t i = 0; i < count; ++i) {
        const entity e = reg.create();
        reg.emplace<Position>(e);
        if (velocityEvery && i % velocityEvery == 0) reg.emplace<Velocity>(e);
    }
}

std::vector<entity> entitiesOf(const registry& reg) {
    std::vector<entity> order;
    reg.each([&](entity e) { order.push_back(e); });
    return order;
}

std::vector<entity> shuffled(const registry& reg) {
    std::vector<entity> order = entitiesOf(reg);
    std::shuffle(order.begin(), order.end(), std::mt19937{42});
    return order;
}

// The least possible work, the reference of the ratios: the Positions of a
// storage copied in its order into one dense array, indexed through a plain
// array from entity index to position; no versions, pages or checks.
struct PlainSet {
    std::vector<std::uint32_t> sparse;
    std::vector<Position> values;
};

PlainSet plainCopy(const storage<Position>& positions) {
    PlainSet set;
    for (std::size_t pos = 0; pos < positions.size(); ++pos) {
        const std::uint32_t index = to_index(positions.at(pos));
        if (index >= set.sparse.size()) set.sparse.resize(index + 1);
        set.sparse[index] = static_cast<std::uint32_t>(pos);
        set.values.push_back(positions.value_at(pos));
    }
    return set;
}

[[gnu::noinline]] void createAll(registry& reg, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) benchmark::DoNotOptimize(reg.create());
}

[[gnu::noinline]] void createEmplaceAll(registry& reg, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        benchmark::DoNotOptimize(reg.emplace<Position>(reg.create()));
}

[[gnu::noinline]] void destroyAll(registry& reg, const std::vector<entity>& order) {
    for (const entity e : order) reg.destroy(e);
}

[[gnu::noinline]] void viewOne(registry& reg) {
    reg.view<Position>().each([](Position& p) { p.x += 1.0; });
}

[[gnu::noinline]] void viewTwo(registry& reg) {
    reg.view<Position, Velocity>().each([](Position& p, const Velocity& v) { p.x += v.x; });
}

// The look-ups read the values, summed, so that every value is loaded.
[[gnu::noinline]] void getAll(registry& reg, const std::vector<entity>& order) {
    double sum = 0.0;
    for (const entity e : order) sum += reg.get<Position>(e).x;
    benchmark::DoNotOptimize(sum);
}

// The storage is looked up once, the components through it.
[[gnu::noinline]] void storageGetAll(registry& reg, const std::vector<entity>& order) {
    storage<Position>& positions = reg.storage<Position>();
    double sum = 0.0;
    for (const entity e : order) sum += positions.get(e).x;
    benchmark::DoNotOptimize(sum);
}

[[gnu::noinline]] void plainGetAll(const PlainSet& set, const std::vector<entity>& order) {
    double sum = 0.0;
    for (const entity e : order) sum += set.values[set.sparse[to_index(e)]].x;
    benchmark::DoNotOptimize(sum);
}

// Newest first, as the storage walks.
[[gnu::noinline]] void plainViewOne(PlainSet& set) {
    for (std::size_t pos = set.values.size(); pos--;) set.values[pos].x += 1.0;
}

[[gnu::noinline]] void contextGetAll(registry& reg, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        benchmark::DoNotOptimize(reg.ctx().get<Singleton>().value);
}

void BM_EcsCreate(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    for (auto _ : state) {
        auto reg = std::make_unique<registry>();
        createAll(*reg, count);
        state.PauseTiming();
        reg.reset();
        state.ResumeTiming();
    }
    perEntity(state, count);
}

void BM_EcsCreateEmplace(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    for (auto _ : state) {
        auto reg = std::make_unique<registry>();
        createEmplaceAll(*reg, count);
        state.PauseTiming();
        reg.reset();
        state.ResumeTiming();
    }
    perEntity(state, count);
}

// The same into a registry that held as many entities before and was
// cleared: its memory is in place, so this times the registry alone, without
// the system's first touch of fresh memory.
void BM_EcsCreateEmplaceCleared(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    registry reg;
    fill(reg, count, 0);
    reg.clear();
    for (auto _ : state) {
        createEmplaceAll(reg, count);
        state.PauseTiming();
        reg.clear();
        state.ResumeTiming();
    }
    perEntity(state, count);
}

void BM_EcsViewOne(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    registry reg;
    fill(reg, count, 0);
    for (auto _ : state) viewOne(reg);
    perEntity(state, count);
}

// Arguments: the entity count, and every how many entities has both
// components. The time per entity counts every entity of the registry.
void BM_EcsViewTwo(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    registry reg;
    fill(reg, count, state.range(1));
    for (auto _ : state) viewTwo(reg);
    perEntity(state, count);
}

void BM_EcsRandomGet(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    registry reg;
    fill(reg, count, 0);
    const std::vector<entity> order = shuffled(reg);
    for (auto _ : state) getAll(reg, order);
    perEntity(state, count);
}

// Runs ours and then the plain reference in each iteration: ns per entity of
// each, and ours over the reference.
template <typename Ours, typename Plain>
void againstPlain(benchmark::State& state, std::int64_t count, Ours ours, Plain plain) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> oursTime{0}, plainTime{0};
    for (auto _ : state) {
        auto start = Clock::now();
        ours();
        oursTime += Clock::now() - start;
        start = Clock::now();
        plain();
        plainTime += Clock::now() - start;
    }
    const double entities = static_cast<double>(state.iterations()) * double(count);
    state.counters["ours_ns"] = oursTime.count() * 1e9 / entities;
    state.counters["plain_ns"] = plainTime.count() * 1e9 / entities;
    state.counters["ratio"] = oursTime.count() / plainTime.count();
}

// Random reads, where every entity has a Position and a Velocity, by
// getAll (the registry's get, checked in every build) or storageGetAll.
void getAgainstPlain(benchmark::State& state, void (*ours)(registry&, const std::vector<entity>&)) {
    const std::int64_t count = state.range(0);
    registry reg;
    fill(reg, count, 1);
    const std::vector<entity> order = shuffled(reg);
    const PlainSet plain = plainCopy(reg.storage<Position>());
    againstPlain(
        state, count, [&] { ours(reg, order); }, [&] { plainGetAll(plain, order); });
}

void BM_EcsStorageGetRatio(benchmark::State& state) {
    getAgainstPlain(state, storageGetAll);
}

void BM_EcsRegistryGetRatio(benchmark::State& state) {
    getAgainstPlain(state, getAll);
}

// A view of Positions where every entity has a Velocity too, both emplaced
// in turn, so that the two storages grow side by side.
void BM_EcsViewOneRatio(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    registry reg;
    fill(reg, count, 1);
    PlainSet plain = plainCopy(reg.storage<Position>());
    againstPlain(
        state, count, [&] { viewOne(reg); }, [&] { plainViewOne(plain); });
}

void BM_EcsDestroy(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto reg = std::make_unique<registry>();
        fill(*reg, count, 2);
        const std::vector<entity> order = entitiesOf(*reg);
        state.ResumeTiming();
        destroyAll(*reg, order);
        state.PauseTiming();
        reg.reset();
        state.ResumeTiming();
    }
    perEntity(state, count);
}

// Context look-ups, count of them per iteration.
void BM_EcsContextGet(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    registry reg;
    reg.ctx().emplace<Position>();
    reg.ctx().emplace<Velocity>();
    reg.ctx().emplace<Singleton>();
    for (auto _ : state) contextGetAll(reg, count);
    perEntity(state, count);
}

// The machine is shared: five runs each, reported as mean, median and spread.
void counts(benchmark::internal::Benchmark* b) {
    b->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Repetitions(5);
    b->ReportAggregatesOnly(true);
}

void countsAndShares(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{kSmall, kLarge}, {1, 2}})->Unit(benchmark::kMillisecond)->Repetitions(5);
    b->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK(BM_EcsCreate)->Apply(counts);
BENCHMARK(BM_EcsCreateEmplace)->Apply(counts);
BENCHMARK(BM_EcsCreateEmplaceCleared)->Apply(counts);
BENCHMARK(BM_EcsViewOne)->Apply(counts);
BENCHMARK(BM_EcsViewTwo)->Apply(countsAndShares);
BENCHMARK(BM_EcsRandomGet)->Apply(counts);
BENCHMARK(BM_EcsStorageGetRatio)->Apply(counts);
BENCHMARK(BM_EcsRegistryGetRatio)->Apply(counts);
BENCHMARK(BM_EcsViewOneRatio)->Apply(counts);
BENCHMARK(BM_EcsDestroy)->Apply(counts);
BENCHMARK(BM_EcsContextGet)->Apply(counts);
