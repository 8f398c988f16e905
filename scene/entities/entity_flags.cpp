#include "scene/entities/entity_flags.h"

#include "core/context/registry.h"

namespace Tumbra::Scene {

namespace {

template <typename Tag>
TmStatus setTag(ecs::entity entity, bool value) {
    if (value) {
        if (!TmRegistry.all_of<Tag>(entity)) TmRegistry.emplace<Tag>(entity);
        return TmStatus::kSuccess;
    }
    return TmRegistry.remove<Tag>(entity) ? TmStatus::kSuccess : TmStatus::kIgnored;
}

}  // namespace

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
