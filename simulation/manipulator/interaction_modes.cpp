#include <algorithm>
#include <vector>

#include "core/components/frozen_component.h"
#include "core/components/masked_component.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "scene/entities/current_scene.h"
#include "scene/frames/frames.h"
#include "scene/states/tags.h"
#include "simulation/dispatch/physics_system.h"
#include "simulation/manipulator/manipulator_system.h"

namespace Tumbra::ManipulatorSystem {

namespace {

/// The frame Live Mode may advance to when it starts.
constexpr std::int32_t kLiveModeTarget = 5;

/// Moves the scene to the buffer index and tells the host its "currentIndex".
void moveTo(ecs::entity scene, std::int32_t index) {
    (void)Scene::touchCurrentIndex(static_cast<std::uint64_t>(std::max(index, 0)), scene);
    (void)Host::getInterface()->setInteger(scene, "currentIndex", index, false);
}

/// Asks the host to remove every transient entity, the last tagged first,
/// then to flush; and drops every masked and frozen tag.
void dropLiveModeState() {
    const ecs::storage<TmIsTransientComponent>& tagged =
        TmRegistry.storage<TmIsTransientComponent>();
    // A removal may take other entities, tagged ones among them.
    const std::vector<ecs::entity> transient(tagged.data(), tagged.data() + tagged.size());
    Host::Interface* host = Host::getInterface();
    for (auto e = transient.rbegin(); e != transient.rend(); ++e)
        if (TmRegistry.valid(*e)) (void)host->remove(*e);
    (void)host->flush();
    TmRegistry.clear<TmMaskedComponent, TmFrozenComponent>();
}

}  // namespace

TmStatus enterMode(TmMode mode) {
    const ecs::entity scene = Scene::getCurrentScene();
    switch (mode) {
    case TmMode::kShapeMode:
    case TmMode::kLimitMode:
    case TmMode::kSceneScaleMode:
        moveTo(scene, 0);
        break;
    case TmMode::kLiveMode:
        (void)reenterMode(TmMode::kLiveMode);
        break;
    case TmMode::kPerformanceMode:
    case TmMode::kPlaybackMode:
        moveTo(scene, Host::getInterface()->getRelativeFrame());
        break;
    default:
        (void)PhysicsSystem::updateForRaycast(scene, Scene::getCurrentFrame(scene));
        break;
    }
    return TmStatus::kSuccess;
}

TmStatus reenterMode(TmMode mode) {
    const ecs::entity scene = Scene::getCurrentScene();
    Host::Interface* host = Host::getInterface();
    if (mode == TmMode::kLiveMode) {
        (void)Scene::touchCurrentIndex(0, scene);
        (void)Scene::setSimulationFrame(0, scene);
        dropLiveModeState();
        (void)Scene::setSimulationFrameTarget(kLiveModeTarget, scene);
        (void)host->setInteger(scene, "currentIndex", 0, false);
    }
    // Pulls the solver's evaluation: the scene is computed at once at its index.
    (void)host->getInteger(scene, "startState");
    return TmStatus::kSuccess;
}

TmStatus exitMode(TmMode mode) {
    if (mode == TmMode::kLiveMode) dropLiveModeState();
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::ManipulatorSystem
