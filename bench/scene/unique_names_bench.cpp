#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "scene/entities/name_cache.h"
#include "scene/entities/names.h"

namespace {

// Names taken one after the other from one base name, each entered into the
// cache as creation does: the suffix counter keeps every call to a test or
// two, however many names the base already has.
void BM_UniqueNamesOfOneBase(benchmark::State& state) {
    const auto count = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Tumbra::Scene::nameCache() = Tumbra::TmNameCache();
        state.ResumeTiming();
        for (std::uint32_t i = 0; i < count; ++i)
            Tumbra::Scene::nameCache().emplace(Tumbra::ecs::entity{i},
                                               Tumbra::Scene::makeUniqueName("hip"));
    }
    state.counters["ns per name"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UniqueNamesOfOneBase)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
