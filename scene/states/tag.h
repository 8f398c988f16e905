#pragma once

#include "core/context/registry.h"
#include "core/ecs/entity.h"
#include "core/shared/enums.h"

namespace Tumbra::Scene {

/// true: adds the tag when it is missing (kSuccess). false: removes it,
/// kSuccess when it was there and kIgnored when it was not.
template <typename Tag>
TmStatus setTag(ecs::entity entity, bool value) {
    if (value) {
        if (!TmRegistry.all_of<Tag>(entity)) TmRegistry.emplace<Tag>(entity);
        return TmStatus::kSuccess;
    }
    return TmRegistry.remove<Tag>(entity) ? TmStatus::kSuccess : TmStatus::kIgnored;
}

}  // namespace Tumbra::Scene
