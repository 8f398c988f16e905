#pragma once

#include "core/ecs/entity.h"

// Whether a graph node counts as valid: its entity is alive and not
// soft-removed. The scene model owns that test and installs it; until then an
// entity counts as valid when it is alive in the registry.
namespace Tumbra::Graph {

using EntityTest = bool (*)(ecs::entity);

/// Installs the test of node validity; null restores the registry test.
void setEntityValidity(EntityTest test);

/// True when a node of this entity is valid.
bool isValidEntity(ecs::entity entity);

}  // namespace Tumbra::Graph
