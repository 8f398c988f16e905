#pragma once

#include <benchmark/benchmark.h>

/// The sizes a scale benchmark runs at, 1k, 10k and 100k, each once (one
/// run of the largest takes minutes), in milliseconds.
inline void scaleSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);
}
