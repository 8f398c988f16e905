#include "scene/archetype/common.h"

#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "scene/archetype/base_components.h"
#include "scene/connections/connections.h"
#include "scene/connections/member_caches.h"

namespace Tumbra::Common {

bool isEnabledInUi(ecs::entity entity) {
    const bool enabled = Host::getInterface()->getBoolean(entity, "enabled");
    bool& stored = TmRegistry.get<TmUIEnabledComponent>(entity).value;
    const bool changed = stored != enabled;
    stored = enabled;
    if (changed)
        TmRegistry.storage<TmMembersChangedComponent>().each(
            [](ecs::entity container, TmMembersChangedComponent&) {
                TmRegistry.replace<TmMembersChangedComponent>(container, true);
            });
    return enabled;
}

ecs::entity getInputConnection(ecs::entity entity, const std::string& name) {
    return Scene::getInputConnection(entity, name);
}

}  // namespace Tumbra::Common
