#pragma once

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// The dirty mask and the evaluation status kept in TmEvaluationComponent.
namespace Tumbra::Scene {

/// Adds the bits unless the mask shares one of them already; kSuccess.
/// kFailure for an entity without an archetype.
TmStatus setDirty(ecs::entity entity, TmDirty bits);
/// Takes the bits out when the mask shares one of them; kSuccess. kFailure
/// for an entity without an archetype.
TmStatus setClean(ecs::entity entity, TmDirty bits);
/// Whether the mask shares a bit with `bits`; false without an archetype.
bool isDirty(ecs::entity entity, TmDirty bits);
/// The mask; kNone without a TmEvaluationComponent.
TmDirty getDirty(ecs::entity entity);
/// The stored status; kFailure without an archetype.
TmStatus getEvaluationStatus(ecs::entity entity);

}  // namespace Tumbra::Scene
