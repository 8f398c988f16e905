#include "scene/states/dirty.h"

#include <cstdint>

#include <fmt/ostream.h>

#include "core/context/registry.h"
#include "core/logging/enum_printers.h"
#include "scene/archetype/base_components.h"
#include "scene/entities/scene_logger.h"
#include "scene/states/entity_state.h"

namespace Tumbra::Scene {

namespace {

/// The entity's evaluation record, or null without an archetype.
TmEvaluationComponent* evaluationOf(ecs::entity entity) {
    return hasArchetype(entity) ? TmRegistry.try_get<TmEvaluationComponent>(entity) : nullptr;
}

}  // namespace

TmStatus setDirty(ecs::entity entity, TmDirty bits) {
    TmEvaluationComponent* evaluation = evaluationOf(entity);
    if (!evaluation) return TmStatus::kFailure;
    if (any(evaluation->dirty & bits)) return TmStatus::kSuccess;
    evaluation->dirty |= bits;
    logger().trace("'{}' was dirtied: {}", static_cast<std::uint32_t>(entity), fmt::streamed(bits));
    return TmStatus::kSuccess;
}

TmStatus setClean(ecs::entity entity, TmDirty bits) {
    TmEvaluationComponent* evaluation = evaluationOf(entity);
    if (!evaluation) return TmStatus::kFailure;
    if (!any(evaluation->dirty & bits)) return TmStatus::kSuccess;
    evaluation->dirty &= ~bits;
    logger().trace("'{}' was cleaned: {}", static_cast<std::uint32_t>(entity), fmt::streamed(bits));
    return TmStatus::kSuccess;
}

bool isDirty(ecs::entity entity, TmDirty bits) {
    const TmEvaluationComponent* evaluation = evaluationOf(entity);
    return evaluation && any(evaluation->dirty & bits);
}

TmDirty getDirty(ecs::entity entity) {
    const TmEvaluationComponent* evaluation = TmRegistry.try_get<TmEvaluationComponent>(entity);
    return evaluation ? evaluation->dirty : TmDirty::kNone;
}

TmStatus getEvaluationStatus(ecs::entity entity) {
    const TmEvaluationComponent* evaluation = evaluationOf(entity);
    return evaluation ? evaluation->status : TmStatus::kFailure;
}

}  // namespace Tumbra::Scene
