#pragma once

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// Destruction: at once when that is safe, else deferred to the collection of
// the entity's solver (the entity is tagged with TmDestroyComponent and
// soft-removed meanwhile).
namespace Tumbra::Scene {

/// kFailure for an entity that is not alive, kIgnored for a default entity;
/// destroyNow when safe, else destroyLater.
TmStatus destroy(ecs::entity entity);
/// Tags the entity for its solver's next collection and soft-removes it;
/// the result of the removal.
TmStatus destroyLater(ecs::entity entity);
/// Emits TmAboutToBeDestroyedEvent, then (not for a default entity, which
/// answers kIgnored) releases the entity's archetype resources, its graph
/// nodes with every connection and child link, its selection, the member
/// caches, parents and roots naming it and its name, and destroys it;
/// kSuccess. kFailure after the event for an entity that is not alive.
TmStatus destroyNow(ecs::entity entity);

}  // namespace Tumbra::Scene
