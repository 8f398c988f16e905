#pragma once

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// Soft removal: the entity keeps its data and name, its graph nodes are
// disabled and it leaves the selection; restoring enables the nodes again.
namespace Tumbra::Scene {

/// Deselects and soft-removes the entity; kIgnored for a default entity
/// (which stays selected) and for one removed already.
TmStatus remove(ecs::entity entity);
/// Restores a soft-removed entity; kIgnored for one that is not removed.
/// The selection does not change.
TmStatus unremove(ecs::entity entity);

}  // namespace Tumbra::Scene
