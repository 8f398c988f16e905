#pragma once

#include <string>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

class TmProperty;

namespace Tumbra::Scene {

/// Has the archetype object of an entity compute one property: kSuccess when
/// it computed it (and wrote the value into it), kFailure when it failed,
/// kIgnored for a property that archetype does not compute. Logs on "Scene"
/// and emits TmComputeEvent with the status; kFailure for an entity whose
/// archetype has no object. Neither cleans the node nor copies the value on.
TmStatus compute(ecs::entity entity, TmProperty* property);

/// The same for a property of the entity's block found by name; kFailure
/// when the entity has no block or the block no such property.
TmStatus compute(ecs::entity entity, const std::string& name);

}  // namespace Tumbra::Scene
