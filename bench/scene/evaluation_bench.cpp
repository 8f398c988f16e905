#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "scene/evaluation/compute.h"
#include "scene/evaluation/evaluation.h"
#include "scene_bench_context.h"

using SceneBench::graph;

namespace {

std::size_t gComputes = 0;

/// An archetype object that computes every property by keeping its value.
std::optional<TmStatus> keepValue(TmArchetype, Tumbra::ecs::entity, TmProperty*, Tumbra::Host::Interface*) {
    ++gComputes;
    return TmStatus::kSuccess;
}

// One write to the head of a chain of properties, one per entity, then a read
// of its end through the evaluator: every node is computed, announced and
// copied to the next entity.
void BM_EvaluateChain(benchmark::State& state) {
    SceneBench::makeContext();
    SceneBench::reset();
    Tumbra::Evaluation::init();
    Tumbra::Scene::setArchetypeCompute(&keepValue);
    std::vector<TmPropertyBlock*> chain;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        chain.push_back(&SceneBench::addBlock(1));
        if (i > 0) graph().connect(chain[i - 1]->findProperty("p0")->node, chain[i]->findProperty("p0")->node);
    }
    double value = 0.0;
    std::size_t computes = 0;
    for (auto _ : state) {
        chain.front()->setScalar("p0", value += 1.0);
        gComputes = 0;
        benchmark::DoNotOptimize(chain.back()->getScalar("p0"));
        computes = gComputes;
    }
    if (chain.back()->getScalar("p0") != value) state.SkipWithError("the value did not arrive");
    SceneBench::perNode(state, computes);
}
BENCHMARK(BM_EvaluateChain)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
