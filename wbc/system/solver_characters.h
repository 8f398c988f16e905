#pragma once

#include <vector>

#include "core/components/solver_component.h"
#include "core/context/registry.h"
#include "core/ecs/entity.h"
#include "core/shared/archetype_component.h"
#include "scene/connections/membership.h"

// What the multibody model and the whole-body control read of a solver.
namespace Tumbra::SolverCharacters {

/// Physics units per scene unit.
inline double sceneScaleOf(ecs::entity solver) {
    return TmRegistry.get<TmSolverComponent>(solver).sceneScale;
}

/// The enabled character members of the solver that carry the tag.
template <typename Tag>
std::vector<ecs::entity> charactersWith(ecs::entity solver) {
    std::vector<ecs::entity> characters;
    for (const ecs::entity c : Scene::findMembers(solver, TmArchetype::kCharacter, true))
        if (TmRegistry.all_of<Tag>(c)) characters.push_back(c);
    return characters;
}

}  // namespace Tumbra::SolverCharacters
