// The multibody model of a 15-marker character kept beside the physics:
// its rebuild at a start state (reset) and its per-frame work (update from
// the simulation sample, then the centre of mass into it).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "archetypes/character/character.h"
#include "bench/bench_status.h"
#include "core/api/lifecycle.h"
#include "core/buffers/buffer_component.h"
#include "core/buffers/sampler.h"
#include "core/components/rigid_component.h"
#include "core/context/registry.h"
#include "scene/connections/membership.h"
#include "scene/entities/create.h"
#include "scene/hierarchy/parenting.h"
#include "wbc/system/rbdyn_system.h"

namespace {

using namespace Tumbra;

/// A solver with a character of 15 markers (a pelvis, a spine to the head,
/// two arms, two legs), each of mass 1, and one sample holding them all.
ecs::entity characterScene() {
    static const bool started = (requireSuccess(TmInit(nullptr, TmContextState::kIdle)), true);
    (void)started;
    const ecs::entity solver = Scene::create(TmArchetype::kSolver, "solver", ecs::null);
    const ecs::entity character = Scene::create(TmArchetype::kCharacter, "character", ecs::null);
    requireSuccess(Scene::assign(character, solver));
    const int parents[] = {-1, 0, 1, 2, 3, 2, 5, 6, 2, 8, 9, 0, 11, 12, 0};
    std::vector<ecs::entity> markers;
    TmSimulationSample sample;
    for (const int parent : parents) {
        const ecs::entity marker = Scene::create(TmArchetype::kMarker, "bone", ecs::null);
        requireSuccess(Scene::assign(marker, character));
        if (parent >= 0)
            requireSuccess(Scene::setParent(marker, markers[static_cast<std::size_t>(parent)]));
        TmRegistry.get<TmRigidComponent>(marker).mass = 1.0f;
        sample.transforms[marker];
        markers.push_back(marker);
    }
    TmCharacter::findRoot(character);
    (void)Sampler::insert(TmRegistry.get<TmSimulationBufferComponent>(solver), std::move(sample),
                          0);
    return solver;
}

void CharacterModelReset(benchmark::State& state) {
    const ecs::entity solver = characterScene();
    for (auto _ : state) requireSuccess(RBDynSystem::reset(solver));
    state.counters["us_per_reset"] =
        benchmark::Counter(1e-6 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(CharacterModelReset);

void CharacterModelUpdateFetch(benchmark::State& state) {
    const ecs::entity solver = characterScene();
    requireSuccess(RBDynSystem::reset(solver));
    for (auto _ : state) {
        RBDynSystem::update(solver, 0);
        RBDynSystem::fetch(solver, 0);
    }
    state.counters["us_per_frame"] =
        benchmark::Counter(1e-6 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(CharacterModelUpdateFetch);

}  // namespace
