#include "simulation/manipulator/manipulator_system.h"

#include "core/components/drawable_changed_component.h"
#include "core/context/context_state.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/context/symmetry_settings.h"
#include "core/events/events.h"
#include "core/events/manipulator_events.h"
#include "core/host/host_interface.h"
#include "core/options/option_cache.h"
#include "scene/entities/current_scene.h"
#include "scene/frames/frames.h"
#include "simulation/dispatch/physics_system.h"

namespace Tumbra::ManipulatorSystem {

namespace {

/// The mode the manipulator was last left in, restored when it is entered;
/// process-wide, as the one manipulator's is.
TmMode gLastMode = TmMode::kPlaybackMode;

void onManipulatorEnteredExited(TmManipulatorActiveEvent& event) {
    TmGlobals->get<TmManipulator>().active = event.active;
}

/// Delivered at once while a script runs, else at the next render frame.
void request(bool active) {
    if (any(Scene::getContextState() & TmContextState::kExecutingScript))
        TmEmit<TmManipulatorActiveEvent>(active);
    else
        TmEnqueue<TmManipulatorActiveEvent>(active);
}

}  // namespace

TmStatus init() {
    TmOn<TmManipulatorActiveEvent>().connect<&onManipulatorEnteredExited>();
    return TmStatus::kSuccess;
}

TmStatus enter() {
    request(true);
    return TmStatus::kSuccess;
}

TmStatus exit() {
    request(false);
    return TmStatus::kSuccess;
}

TmStatus onEntered() {
    const TmOptionCache& options = TmGlobals->get<TmOptionCache>();
    TmManipulator& manipulator = TmGlobals->get<TmManipulator>();
    manipulator.display.options = options.manipulatorDisplayOptions;
    manipulator.display.help = options.manipulatorDisplayHelp;
    TmGlobals->get<TmSymmetry>().enabled = options.manipulatorSymmetry;
    const ecs::entity scene = Scene::getCurrentScene();
    if (Scene::getSimulationFrame(scene) == 0) (void)PhysicsSystem::updateForRaycast(scene, 0);
    if (gLastMode != Scene::getMode()) (void)Scene::setMode(gLastMode);
    TmEmit<TmManipulatorEnteredEvent>();
    return TmStatus::kSuccess;
}

TmStatus onExited() {
    TmManipulator& manipulator = TmGlobals->get<TmManipulator>();
    TmSymmetry& symmetry = TmGlobals->get<TmSymmetry>();
    if (Host::Interface* host = Host::getInterface()) {
        host->setBooleanOption("manipulatorSymmetry", symmetry.enabled);
        host->setBooleanOption("manipulatorDisplayOptions", manipulator.display.options);
        host->setBooleanOption("manipulatorDisplayHelp", manipulator.display.help);
    }
    symmetry.enabled = false;
    manipulator.hovered = ecs::null;
    const ecs::entity scene = Scene::getCurrentScene();
    if (TmRegistry.all_of<TmDrawableChangedComponent>(scene))
        TmRegistry.patch<TmDrawableChangedComponent>(
            scene, [](TmDrawableChangedComponent& changed) { changed.value = true; });
    else
        TmRegistry.emplace<TmDrawableChangedComponent>(scene);
    // The stored mode: with the manipulator off, getMode answers kPlaybackMode.
    gLastMode = manipulator.mode;
    (void)Scene::setMode(TmMode::kPlaybackMode);
    TmEmit<TmManipulatorExitedEvent>();
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::ManipulatorSystem
