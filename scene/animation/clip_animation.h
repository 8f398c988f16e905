#pragma once

#include <unordered_map>

#include "core/components/field_table.h"
#include "core/ecs/entity.h"
#include "core/shared/enums.h"
#include "scene/animation/clip_target.h"

/// The keyframe animation of a clip entity (a component): the clip's
/// targets by entity. Looking an entity up with [] adds an empty target.
struct TmClipAnimation : std::unordered_map<Tumbra::ecs::entity, TmClipTarget> {
    /// kSuccess when the target and all its channels were removed, kFailure when there was none.
    TmStatus removeTarget(Tumbra::ecs::entity target);
};

/// The targets by entity are the value: no fields.
template <>
struct TmFieldTable<TmClipAnimation> {
    static constexpr std::tuple<> kFields{};
};
