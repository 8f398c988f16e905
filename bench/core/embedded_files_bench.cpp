#include <benchmark/benchmark.h>

#include <string>

#include "core/resources/embedded_files.h"

// Looking a compiled-in file up by name, as every reader of the group does.
static void BM_EmbeddedFind(benchmark::State& state) {
    const auto all = Tumbra::Embedded::files();
    const std::string name =
        all.empty() ? std::string("missing") : std::string(all[all.size() / 2].name);
    for (auto _ : state) benchmark::DoNotOptimize(Tumbra::Embedded::find(name));
}
BENCHMARK(BM_EmbeddedFind);
