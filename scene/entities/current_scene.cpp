#include "scene/entities/current_scene.h"

#include "core/components/solver_component.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "scene/archetype/base_components.h"
#include "scene/entities/defaults.h"
#include "scene/graph/dependency_graph.h"
#include "scene/properties/property.h"
#include "scene/properties/property_block.h"

namespace Tumbra::Scene {

ecs::entity getCurrentScene() {
    const ecs::entity stored = TmGlobals->get<TmManipulator>().solverEntity;
    const TmRemovedComponent* removed =
        TmRegistry.valid(stored) ? TmRegistry.try_get<TmRemovedComponent>(stored) : nullptr;
    if (removed && !removed->value) return stored;
    return getDefault(TmDefault::kScene);
}

TmStatus setCurrentScene(ecs::entity entity) {
    TmGlobals->get<TmManipulator>().solverEntity = entity;
    return TmStatus::kSuccess;
}

std::vector<ecs::entity> getScenes(ecs::entity entity) {
    std::vector<ecs::entity> scenes;
    const TmPropertyBlock* block =
        TmRegistry.valid(entity) ? TmRegistry.try_get<TmPropertyBlock>(entity) : nullptr;
    const TmProperty* startState = block ? block->findProperty("startState") : nullptr;
    if (!startState) return scenes;
    const TmDependencyGraph& graph = TmGlobals->get<TmDependencyGraph>();
    for (const Graph::NodeId target : graph.getOutgoing(startState->node)) {
        const ecs::entity container = graph.get_vertex(target).entity;
        if (Archetypes::isarchetype(container, TmArchetype::kSolver)) scenes.push_back(container);
    }
    return scenes;
}

ecs::entity getScene(ecs::entity entity) {
    const std::vector<ecs::entity> scenes = getScenes(entity);
    return scenes.empty() ? ecs::entity{ecs::null} : scenes.front();
}

double getSceneScale(ecs::entity entity) {
    const TmSolverComponent* solver =
        entity == TmArchetype::kSolver ? TmRegistry.try_get<TmSolverComponent>(entity) : nullptr;
    return solver ? static_cast<double>(solver->sceneScale) : 1.0;
}

}  // namespace Tumbra::Scene
