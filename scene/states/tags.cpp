#include "scene/states/tags.h"

#include "core/context/registry.h"
#include "scene/states/tag.h"

namespace Tumbra::Scene {

TmStatus setTransient(ecs::entity entity, bool value) {
    return setTag<TmIsTransientComponent>(entity, value);
}

bool isTransient(ecs::entity entity) {
    return TmRegistry.all_of<TmIsTransientComponent>(entity);
}

TmStatus setInitialised(ecs::entity entity) {
    TmRegistry.emplace_or_replace<ScenegraphIsInitialised>(entity);
    return TmStatus::kSuccess;
}

bool isInitialised(ecs::entity entity) {
    return TmRegistry.all_of<ScenegraphIsInitialised>(entity);
}

}  // namespace Tumbra::Scene
