#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_status.h"
#include "scene_bench_context.h"

using SceneBench::graph;

namespace {

// One write to a source, then a pull read of each end: the write dirties
// everything downstream, the reads evaluate what lies upstream of the ends.
// The property is named by name, or by handles resolved once when the
// benchmark's second argument is 1.
void writeThenPull(benchmark::State& state, TmPropertyBlock& source,
                   const std::vector<TmPropertyBlock*>& ends) {
    const bool byHandle = state.range(1) != 0;
    const TmPropertyHandle sourceHandle = source.handle("p0");
    std::vector<TmPropertyHandle> endHandles;
    for (const TmPropertyBlock* end : ends) endHandles.push_back(end->handle("p0"));
    double value = 0.0;
    std::size_t visited = 0;
    for (auto _ : state) {
        value += 1.0;
        if (byHandle)
            source.setScalar(sourceHandle, value);
        else
            source.setScalar("p0", value);
        visited = 0;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            benchmark::DoNotOptimize(byHandle ? ends[i]->getScalar(endHandles[i])
                                              : ends[i]->getScalar("p0"));
            visited += SceneBench::gVisited;
        }
    }
    for (const TmPropertyBlock* end : ends)
        if (end->getScalar("p0") != value) state.SkipWithError("the value did not arrive");
    SceneBench::perNode(state, visited);
}

/// Sizes 1,000, 10,000 and 100,000, by name (0) and by handle (1).
void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"nodes", "handle"});
    for (const std::int64_t handle : {0, 1})
        for (const std::int64_t nodes : {1'000, 10'000, 100'000}) b->Args({nodes, handle});
    b->Unit(benchmark::kMicrosecond);
}

// A chain of properties, one per entity; three lengths show the cost per node.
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
    writeThenPull(state, *chain.front(), {chain.back()});
}
BENCHMARK(BM_ChainWriteThenPull)->Apply(sizes);

// One property feeding every other one, each on its own entity; the write
// dirties them all and each is read in turn: the first read evaluates the
// source, every read its own property.
void BM_FanOutWriteThenPullEach(benchmark::State& state) {
    SceneBench::makeContext();
    SceneBench::reset();
    TmPropertyBlock& source = SceneBench::addBlock(1);
    std::vector<TmPropertyBlock*> leaves;
    for (std::int64_t i = 1; i < state.range(0); ++i) {
        leaves.push_back(&SceneBench::addBlock(1));
        requireSuccess(graph().connect(source.findProperty("p0")->node,
                                       leaves.back()->findProperty("p0")->node));
    }
    writeThenPull(state, source, leaves);
}
BENCHMARK(BM_FanOutWriteThenPullEach)->Apply(sizes);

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
            for (const std::size_t input : {i, 2 * i % kWidth, (2 * i + 1) % kWidth}) {
                // Property 0 takes property 0 twice: the second edge is ignored.
                const TmStatus status = graph().connect(nodes[layer - 1][input], nodes[layer][i]);
                if (status != TmStatus::kIgnored) requireSuccess(status);
            }
        }
    SceneBench::cleanAll();
    writeThenPull(state, *blocks.front(), {blocks.back()});
}
BENCHMARK(BM_LayeredWriteThenPull)->Args({0, 0})->Unit(benchmark::kMillisecond);

}  // namespace
