#pragma once

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// Enabling, soft-removal state and validity of the entities made by
// Tumbra::Scene::create.
namespace Tumbra::Scene {

/// Sets TmEnabledComponent (update signal) and marks the dependency graph's
/// topology changed; kSuccess.
TmStatus setEnabled(ecs::entity entity, bool value);
/// TmEnabledComponent and TmUIEnabledComponent are both true.
bool isEnabled(ecs::entity entity);
/// The TmRemovedComponent value.
bool isRemoved(ecs::entity entity);
/// Alive in the registry and not soft-removed (an entity without
/// TmRemovedComponent counts as not removed).
bool valid(ecs::entity entity);
/// Whether the entity is alive and has an archetype within kAny.
bool hasArchetype(ecs::entity entity);

}  // namespace Tumbra::Scene
