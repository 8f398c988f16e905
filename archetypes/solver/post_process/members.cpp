#include "archetypes/solver/post_process/members.h"

#include <algorithm>

#include "scene/connections/membership.h"
#include "scene/states/entity_state.h"

namespace Tumbra::PostProcess {

std::vector<ecs::entity> members(ecs::entity solver, TmArchetype archetype) {
    return Scene::findMembers(solver, archetype, true);
}

std::vector<ecs::entity> liveMembers(ecs::entity solver, TmArchetype archetype) {
    std::vector<ecs::entity> found = members(solver, archetype);
    std::erase_if(found, [](ecs::entity member) { return Scene::isRemoved(member); });
    return found;
}

bool isActiveGroup(ecs::entity group) {
    return Scene::valid(group) && Scene::isEnabled(group);
}

}  // namespace Tumbra::PostProcess
