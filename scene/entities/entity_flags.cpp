#include "scene/entities/entity_flags.h"

#include "core/context/registry.h"
#include "scene/states/tag.h"

namespace Tumbra::Scene {

TmStatus setDefault(ecs::entity entity, bool value) {
    return setTag<TmIsDefaultComponent>(entity, value);
}

TmStatus setInternal(ecs::entity entity, bool value) {
    return setTag<TmIsInternalComponent>(entity, value);
}

bool isDefault(ecs::entity entity) {
    return TmRegistry.all_of<TmIsDefaultComponent>(entity);
}

bool isInternal(ecs::entity entity) {
    return TmRegistry.all_of<TmIsInternalComponent>(entity);
}

}  // namespace Tumbra::Scene
