#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_status.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/archetype_base.h"
#include "scene/archetype/archetype_registry.h"
#include "scene/evaluation/evaluation.h"
#include "scene_bench_context.h"

using SceneBench::graph;

namespace {

std::size_t gComputes = 0;

/// An archetype object that computes every property by keeping its value.
class KeepValue final : public Tumbra::TmArchetypeBase {
public:
    const char* getTypeName() const override { return "kMarker"; }
    const char* getDefinition() const override { return "tmMarker.json"; }
    TmArchetype getArchetype() const override { return TmArchetype::kMarker; }
    TmStatus compute(Tumbra::ecs::entity, TmProperty*, Tumbra::Host::Interface*) const override {
        ++gComputes;
        return TmStatus::kSuccess;
    }
};

// One write to the head of a chain of properties, one per entity, then a read
// of its end through the evaluator: every node is computed, announced and
// copied to the next entity.
void BM_EvaluateChain(benchmark::State& state) {
    SceneBench::makeContext();
    SceneBench::reset();
    requireSuccess(Tumbra::Evaluation::init());
    auto& archetypes = TmGlobals->contains<Tumbra::TmArchetypeRegistry>()
                           ? TmGlobals->get<Tumbra::TmArchetypeRegistry>()
                           : TmGlobals->emplace<Tumbra::TmArchetypeRegistry>();
    if (!archetypes.get(TmArchetype::kMarker))
        archetypes.add(TmArchetype::kMarker, new KeepValue());
    std::vector<TmPropertyBlock*> chain;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        chain.push_back(&SceneBench::addBlock(1));
        TmRegistry.emplace<TmArchetypeComponent>(chain.back()->entity, TmArchetype::kMarker);
        if (i > 0)
            requireSuccess(graph().connect(chain[i - 1]->findProperty("p0")->node,
                                           chain[i]->findProperty("p0")->node));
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
