#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "scene_bench_context.h"

namespace {

constexpr int kBlocks = 10'000;
const std::vector<std::string> kNames{"p0", "p1", "p2", "p3", "p4"};

std::vector<TmPropertyBlock*> cleanBlocks() {
    SceneBench::makeContext();
    SceneBench::reset();
    std::vector<TmPropertyBlock*> blocks;
    for (int i = 0; i < kBlocks; ++i) blocks.push_back(&SceneBench::addBlock(int(kNames.size())));
    SceneBench::cleanAll();
    return blocks;
}

void readAll(benchmark::State& state, const std::vector<TmPropertyBlock*>& blocks) {
    for (auto _ : state)
        for (const TmPropertyBlock* block : blocks)
            for (const std::string& name : kNames) benchmark::DoNotOptimize(block->getScalar(name));
    SceneBench::perNode(state, blocks.size() * kNames.size());
}

// 10,000 blocks of five clean properties, each read once, on entities
// without dirty bits: no evaluator call at all.
void BM_CleanReadsOfCleanEntities(benchmark::State& state) {
    const std::vector<TmPropertyBlock*> blocks = cleanBlocks();
    Tumbra::Properties::hooks().isDirtyEntity = [](Tumbra::ecs::entity) { return false; };
    readAll(state, blocks);
    Tumbra::Properties::hooks().isDirtyEntity = nullptr;
}
BENCHMARK(BM_CleanReadsOfCleanEntities);

// The same reads on entities with dirty bits: the evaluator sees a clean
// node and walks nothing.
void BM_CleanReadsOfDirtyEntities(benchmark::State& state) {
    const std::vector<TmPropertyBlock*> blocks = cleanBlocks();
    readAll(state, blocks);
    if (SceneBench::gVisited != 0) state.SkipWithError("a clean read visited nodes");
}
BENCHMARK(BM_CleanReadsOfDirtyEntities);

}  // namespace
