#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_status.h"
#include "scene_bench_context.h"

using NodeId = TmDirectedGraph::NodeId;
using SceneBench::graph;

namespace {

constexpr std::int64_t kNodes = 100'000;

/// A node of a fresh entity-less payload.
NodeId addNode() {
    return graph().addNode({Tumbra::ecs::null, nullptr});
}

/// A chain of n nodes; returns them in order.
std::vector<NodeId> chain(std::int64_t n) {
    std::vector<NodeId> nodes;
    for (std::int64_t i = 0; i < n; ++i) {
        nodes.push_back(addNode());
        if (i > 0) requireSuccess(graph().connect(nodes[i - 1], nodes[i]));
    }
    return nodes;
}

// Each iteration adds a node and connects the tail of a chain of 100,000
// nodes to it: an edge from an older node to a newer one.
void BM_ConnectChainTailToNewNode(benchmark::State& state) {
    SceneBench::makeContext();
    SceneBench::reset();
    NodeId tail = chain(kNodes).back();
    for (auto _ : state) {
        const NodeId next = addNode();
        requireSuccess(graph().connect(tail, next));
        tail = next;
    }
}
BENCHMARK(BM_ConnectChainTailToNewNode);

// Each iteration adds a node and connects it to the head of a chain of
// 100,000 nodes: a new source above everything there is.
void BM_ConnectNewNodeToChainHead(benchmark::State& state) {
    SceneBench::makeContext();
    SceneBench::reset();
    const NodeId head = chain(kNodes).front();
    for (auto _ : state) requireSuccess(graph().connect(addNode(), head));
}
BENCHMARK(BM_ConnectNewNodeToChainHead)->Unit(benchmark::kMicrosecond);

// 10,000 entities of ten chained nodes; each iteration adds such an entity
// and connects its last node to the first node of an older entity, as a
// member joins its container: an edge from a newer node to an older one.
void BM_ConnectNewEntityToOlderEntity(benchmark::State& state) {
    constexpr std::int64_t kChain = 10;
    SceneBench::makeContext();
    SceneBench::reset();
    std::vector<NodeId> heads;
    for (std::int64_t i = 0; i < kNodes / kChain; ++i) heads.push_back(chain(kChain).front());
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const NodeId last = chain(kChain).back();
        state.ResumeTiming();
        requireSuccess(graph().connect(last, heads[next++ % heads.size()]));
    }
}
BENCHMARK(BM_ConnectNewEntityToOlderEntity)->Unit(benchmark::kMicrosecond);

}  // namespace
