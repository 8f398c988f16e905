#include "core/components/solver_component.h"
#include "core/context/application_state.h"
#include "core/context/context_state.h"
#include "core/context/live_manipulator.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "core/logging/output_streams.h"
#include "scene/connections/membership.h"
#include "scene/entities/current_scene.h"
#include "scene/frames/frames.h"
#include "scene/states/entity_state.h"
#include "simulation/manipulator/manipulator_system.h"

namespace Tumbra::ManipulatorSystem {

TmStatus update() {
    if (Scene::getMode() != TmMode::kLiveMode) return TmStatus::kIgnored;
    if (TmGlobals->get<TmApplicationStateComponent>().isScrubbing ||
        TmGlobals->get<TmLiveManipulator>().isScrubbing)
        return TmStatus::kIgnored;
    const ecs::entity scene = Scene::getCurrentScene();
    if (!Scene::valid(scene)) {
        if (std::ostream* debug = _TmDebug())
            *debug << "No scene during Live Mode, this should not happen\n";
        return TmStatus::kFailure;
    }
    const auto* solver = TmRegistry.try_get<TmSolverComponent>(scene);
    if (!solver || !solver->solverEnabled) return TmStatus::kSuccess;
    const std::int32_t frame = Scene::getSimulationFrame(scene);
    if (frame >= Scene::getSimulationFrameTarget(scene)) return TmStatus::kSuccess;
    const std::int32_t next = frame + 1;
    // The advance is pending: the solver has not simulated that frame yet.
    if (Scene::getCurrentIndex(scene) == static_cast<std::uint64_t>(next))
        return TmStatus::kSuccess;
    (void)Scene::touchCurrentIndex(static_cast<std::uint64_t>(next), scene);
    constexpr TmArchetype kIndexed =
        TmArchetype::kSolver | TmArchetype::kAnimationClip | TmArchetype::kSimulationClip;
    Host::Interface* host = Host::getInterface();
    for (const ecs::entity e : Scene::ls(kIndexed, true))
        (void)host->setInteger(e, "currentIndex", next, false);
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::ManipulatorSystem
