// Markers created under one solver: the archetype's create with its 49
// components and slots, and the membership connection. The time per marker
// must not grow with the number of markers already there.
#include <benchmark/benchmark.h>

#include "bench/bench_status.h"
#include "core/api/lifecycle.h"
#include "core/context/registry.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/states/clear.h"

namespace {

using namespace Tumbra;

void MarkerCreate(benchmark::State& state) {
    static const bool started = (requireSuccess(TmInit(nullptr, TmContextState::kIdle)), true);
    (void)started;
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        requireSuccess(Scene::clear());
        const ecs::entity solver = Scene::create(TmArchetype::kSolver, "solver", ecs::null);
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            const ecs::entity marker = Scene::create(TmArchetype::kMarker, "marker", ecs::null);
            requireSuccess(Scene::assign(marker, solver));
        }
    }
    state.counters["us_per_marker"] =
        benchmark::Counter(1e-6 * static_cast<double>(state.iterations() * count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(MarkerCreate)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
