#include "archetypes/common/scene_property.h"

#include "archetypes/common/flags.h"
#include "core/host/host_interface.h"
#include "scene/connections/member_caches.h"

namespace Tumbra::SceneProperty {

void store(ecs::entity entity) {
    const ecs::entity solver = Host::getInterface()->getEntity(entity, "scene");
    TmRegistry.replace<TmSceneComponent>(entity, solver);
    if (TmRegistry.valid(solver) && TmRegistry.all_of<TmMembersChangedComponent>(solver))
        Flags::raise<TmMembersChangedComponent>(solver);
}

}  // namespace Tumbra::SceneProperty
