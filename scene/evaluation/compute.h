#pragma once

#include <optional>
#include <string>

#include "core/ecs/entity.h"
#include "core/host/interface.h"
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

/// What `compute` asks of the archetype objects: the object registered for
/// `archetype` computes `property` of `entity` with the host interface and
/// answers its status; no value when no object is registered for it.
using ArchetypeCompute = std::optional<TmStatus> (*)(TmArchetype archetype, ecs::entity entity,
                                                     TmProperty* property, Host::Interface* host);

/// Installs the archetype objects' computation (the archetype registry does);
/// while none is installed, no archetype has an object.
void setArchetypeCompute(ArchetypeCompute archetypeCompute);

}  // namespace Tumbra::Scene
