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

/// Each block's properties with their handles, resolved once.
struct Resolved {
    const TmPropertyBlock* block;
    std::vector<TmPropertyHandle> handles;
};

void readAllByHandle(benchmark::State& state, const std::vector<TmPropertyBlock*>& blocks) {
    std::vector<Resolved> resolved;
    for (const TmPropertyBlock* block : blocks) {
        resolved.push_back({block, {}});
        for (const std::string& name : kNames)
            resolved.back().handles.push_back(block->handle(name));
    }
    for (auto _ : state)
        for (const Resolved& r : resolved)
            for (const TmPropertyHandle handle : r.handles)
                benchmark::DoNotOptimize(r.block->getScalar(handle));
    SceneBench::perNode(state, blocks.size() * kNames.size());
}

// 10,000 blocks of five clean properties, each read once, on entities
// without dirty bits.
void BM_CleanReadsOfCleanEntities(benchmark::State& state) {
    const std::vector<TmPropertyBlock*> blocks = cleanBlocks();
    Tumbra::Properties::hooks().isDirtyEntity = [](Tumbra::ecs::entity) { return false; };
    readAll(state, blocks);
    Tumbra::Properties::hooks().isDirtyEntity = nullptr;
}
BENCHMARK(BM_CleanReadsOfCleanEntities);

// The same reads on entities with dirty bits: the property's node is clean,
// so nothing is evaluated.
void BM_CleanReadsOfDirtyEntities(benchmark::State& state) {
    const std::vector<TmPropertyBlock*> blocks = cleanBlocks();
    readAll(state, blocks);
    if (SceneBench::gVisited != 0) state.SkipWithError("a clean read visited nodes");
}
BENCHMARK(BM_CleanReadsOfDirtyEntities);

// The reads of BM_CleanReadsOfDirtyEntities through handles resolved once.
void BM_CleanReadsByHandle(benchmark::State& state) {
    const std::vector<TmPropertyBlock*> blocks = cleanBlocks();
    readAllByHandle(state, blocks);
    if (SceneBench::gVisited != 0) state.SkipWithError("a clean read visited nodes");
}
BENCHMARK(BM_CleanReadsByHandle);

// One property read again and again by handle: the read's own cost, its data
// in the cache.
void BM_CleanReadOfOnePropertyByHandle(benchmark::State& state) {
    const std::vector<TmPropertyBlock*> blocks = cleanBlocks();
    const TmPropertyBlock& block = *blocks.front();
    const TmPropertyHandle handle = block.handle("p0");
    for (auto _ : state) benchmark::DoNotOptimize(block.getScalar(handle));
}
BENCHMARK(BM_CleanReadOfOnePropertyByHandle);

// The same by name.
void BM_CleanReadOfOnePropertyByName(benchmark::State& state) {
    const std::vector<TmPropertyBlock*> blocks = cleanBlocks();
    const TmPropertyBlock& block = *blocks.front();
    const std::string name = "p0";
    for (auto _ : state) benchmark::DoNotOptimize(block.getScalar(name));
}
BENCHMARK(BM_CleanReadOfOnePropertyByName);

}  // namespace
