#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_status.h"
#include "scene_bench_context.h"

using SceneBench::graph;

namespace {

// One write to a source, then a pull read of the far end: the write dirties
// everything downstream, the read evaluates what lies upstream of the end.
void writeThenPull(benchmark::State& state, TmPropertyBlock& source, TmPropertyBlock& end) {
    double value = 0.0;
    std::size_t visited = 0;
    for (auto _ : state) {
        source.setScalar("p0", value += 1.0);
        benchmark::DoNotOptimize(end.getScalar("p0"));
        visited = SceneBench::gVisited;
    }
    if (end.getScalar("p0") != value) state.SkipWithError("the value did not arrive");
    SceneBench::perNode(state, visited);
}

// A chain of properties, one per entity; two lengths show the cost per node.
void BM_ChainWriteThenPull(benchmark::State& state) {
    SceneBench::makeContext();
    SceneBench::reset();
    std::vector<TmPropertyBlock*> chain;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        chain.push_back(&SceneBench::addBlock(1));
        if (i > 0)
            requireSuccess(graph().connect(chain[i - 1]->findProperty("p0")->node,
                                           chain[i]->findProperty("p0")->node));
    }
    writeThenPull(state, *chain.front(), *chain.back());
}
BENCHMARK(BM_ChainWriteThenPull)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// 100 layers of 1,000 properties; property i of a layer takes properties i,
// 2i and 2i + 1 (modulo the width) of the layer above. After about ten layers
// a write to one property of the top layer has dirtied whole layers, and the
// far end depends on nearly every node, along a number of paths that grows
// exponentially with the depth.
void BM_LayeredWriteThenPull(benchmark::State& state) {
    constexpr std::size_t kWidth = 1'000;
    constexpr std::size_t kLayers = 100;
    SceneBench::makeContext();
    SceneBench::reset();
    std::vector<std::vector<Tumbra::Graph::NodeId>> nodes(kLayers);
    std::vector<TmPropertyBlock*> blocks;
    for (std::size_t layer = 0; layer < kLayers; ++layer)
        for (std::size_t i = 0; i < kWidth; ++i) {
            blocks.push_back(&SceneBench::addBlock(1));
            nodes[layer].push_back(blocks.back()->findProperty("p0")->node);
            if (layer == 0) continue;
            for (const std::size_t input : {i, 2 * i % kWidth, (2 * i + 1) % kWidth})
                requireSuccess(graph().connect(nodes[layer - 1][input], nodes[layer][i]));
        }
    graph().dirtyNodes.clear();
    writeThenPull(state, *blocks.front(), *blocks.back());
}
BENCHMARK(BM_LayeredWriteThenPull)->Unit(benchmark::kMillisecond);

}  // namespace
