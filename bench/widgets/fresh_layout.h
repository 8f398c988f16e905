#pragma once

#include <benchmark/benchmark.h>

#include <memory>

// Times the first layout of freshly built trees; building and destroying
// them is left out.

/// Tree: default-constructible, with layout().
template <class Tree>
void timeFirstLayouts(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto tree = std::make_unique<Tree>();
        state.ResumeTiming();
        tree->layout();
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
}
