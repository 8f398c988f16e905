#include "core/api/scene_frames.h"

#include "archetypes/solver/solver.h"
#include "core/context/registry.h"
#include "core/shared/archetype_component.h"
#include "scene/frames/frames.h"

using Tumbra::ecs::entity;

std::int32_t TmSceneGetCurrentFrame(entity scene) {
    return Tumbra::Scene::getCurrentFrame(scene);
}

std::uint64_t TmSceneGetCurrentIndex(entity scene) {
    return Tumbra::Scene::getCurrentIndex(scene);
}

TmStatus TmSceneSetCurrentFrame(int frame, entity scene) {
    return Tumbra::Scene::setCurrentFrame(frame, scene);
}

TmStatus TmSceneSetCurrentIndex(std::size_t index, entity scene) {
    return Tumbra::Scene::setCurrentIndex(index, scene);
}

TmStatus TmSceneSetSimulationFrame(int frame, entity scene) {
    return Tumbra::Scene::setSimulationFrame(frame, scene);
}

std::int32_t TmSceneGetSimulationFrame(entity scene) {
    return Tumbra::Scene::getSimulationFrame(scene);
}

TmStatus TmSceneSetSimulationFrameTarget(int frame, entity scene) {
    return Tumbra::Scene::setSimulationFrameTarget(frame, scene);
}

std::int32_t TmSceneGetSimulationFrameTarget(entity scene) {
    return Tumbra::Scene::getSimulationFrameTarget(scene);
}

std::int32_t TmComputeSolverTime(entity solver) {
    if (!TmRegistry.valid(solver) || solver != TmArchetype::kSolver) return -1;
    return Tumbra::TmSolver::computeTime(solver);
}
