// One frame of whole-body control (solver type 6) for the 15-marker standing
// character of the tests, both soles in contact (8 points) and one hand
// reaching, at 4 substeps: WBCSystem::simulate then fetch. Hot: the solver
// goes on from the last active set; Cold: the first substep of every frame
// solves from scratch.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "bench/bench_status.h"
#include "core/api/lifecycle.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/math/transform.h"
#include "tests/wbc/system/standing_scene.h"
#include "wbc/system/character_control.h"
#include "wbc/system/wbc_components.h"
#include "wbc/system/wbc_system.h"

namespace {

using namespace Tumbra;

/// The scene half a second into the reach, its control at hand.
WbcControl::CharacterControl& reachingScene(ecs::entity& solver) {
    static const bool started = (requireSuccess(TmInit(nullptr, TmContextState::kIdle)), true);
    (void)started;
    Host::Interface& host = *Host::getInterface();
    solver = TmSceneCreate(TmArchetype::kSolver, "solver", ecs::null);
    const WbcScene::Standing scene = WbcScene::build(host, solver);
    requireSuccess(host.setInteger(scene.character, "substeps", 4, false));
    const Math::Vector3d hand = WbcScene::bones()[WbcScene::kHands[0]].at;
    requireSuccess(host.setEnum(scene.hands[0], "type", 1, false));
    requireSuccess(host.setMatrix(scene.hands[0], "targetMatrix",
                                  Math::translationMatrix(hand + Math::Vector3d(5, 10, 25)),
                                  false));
    for (int frame = 0; frame <= 12; ++frame) WbcScene::show(host, solver, frame);
    auto* control = TmRegistry.get<WbcQpProblemComponent>(scene.character).control.get();
    if (!control || control->problem.contacts.size() != 8 || control->problem.poses.size() != 1)
        throw std::runtime_error("the character is not under control");
    return *control;
}

void frames(benchmark::State& state, bool hot) {
    ecs::entity solver = ecs::null;
    WbcControl::CharacterControl& control = reachingScene(solver);
    int changes = 0;
    for (auto _ : state) {
        if (!hot) control.state.solver.reset();
        WBCSystem::simulate(solver, 13);
        WBCSystem::fetch(solver, 13);
        changes += control.state.iterations;
        if (control.state.status != Qp::Status::kOptimal)
            throw std::runtime_error("a program was not solved");
    }
    state.counters["us_per_frame"] =
        benchmark::Counter(1e-6 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["active_set_changes_last_substep"] =
        static_cast<double>(changes) / static_cast<double>(state.iterations());
    state.counters["variables"] = static_cast<double>(control.state.program.g.size());
    state.counters["rows"] = static_cast<double>(control.state.program.a.rows());
}

void WbcFrameHot(benchmark::State& state) {
    frames(state, true);
}
BENCHMARK(WbcFrameHot);

void WbcFrameCold(benchmark::State& state) {
    frames(state, false);
}
BENCHMARK(WbcFrameCold);

}  // namespace
