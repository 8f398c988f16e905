#include "render/scene/drawn_scenes.h"

#include "core/components/drawable_component.h"
#include "core/context/manipulator_state.h"
#include "core/context/registry.h"
#include "scene/connections/membership.h"
#include "scene/entities/current_scene.h"

namespace Tumbra::Renderer3D {

std::vector<ecs::entity> drawnScenes() {
    if (TmGlobals->get<TmManipulator>().active) return {Scene::getCurrentScene()};
    std::vector<ecs::entity> solvers = Scene::ls(TmArchetype::kSolver, false);
    return {solvers.rbegin(), solvers.rend()};
}

bool visibleIn3D(ecs::entity scene) {
    const auto* drawable = TmRegistry.try_get<TmDrawableComponent>(scene);
    return !drawable || drawable->visible;
}

}  // namespace Tumbra::Renderer3D
