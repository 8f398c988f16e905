#include "scene/states/clear.h"

#include <vector>

#include "core/context/context_state.h"
#include "core/context/live_manipulator.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "scene/entities/current_scene.h"
#include "scene/entities/defaults.h"
#include "scene/entities/entity_flags.h"
#include "scene/selection/selection_set.h"
#include "scene/states/destruction.h"

namespace Tumbra::Scene {

TmStatus clear() {
    // A snapshot: destroying one entity may destroy others.
    std::vector<ecs::entity> entities;
    TmRegistry.each([&](ecs::entity entity) { entities.push_back(entity); });
    Host::Interface* host = Host::getInterface();
    for (const ecs::entity entity : entities) {
        if (!TmRegistry.valid(entity) || isDefault(entity) || host->hasOwnership(entity)) continue;
        (void)destroyNow(entity);  // kFailure for an entity another's destruction took
    }
    (void)setCurrentScene(getDefault(TmDefault::kScene));  // always kSuccess
    (void)setMode(TmMode::kPlaybackMode);                  // always kSuccess
    (void)deselectAll();                                   // kFailure when nothing is selected
    TmGlobals->get<TmLiveManipulator>() = TmLiveManipulator{};
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Scene
