#pragma once

#include <string>

#include "core/ecs/entity.h"

// Queries that many archetype computations share.
namespace Tumbra::Common {

/// Reads the entity's "enabled" through the host interface and keeps it in
/// its TmUIEnabledComponent. A change sets TmMembersChangedComponent on
/// every entity that has one, last stored first, so that containers rebuild
/// their member lists.
bool isEnabledInUi(ecs::entity entity);

/// The entity whose property feeds the entity's property `name`; null when
/// nothing does (Tumbra::Scene::getInputConnection).
ecs::entity getInputConnection(ecs::entity entity, const std::string& name);

}  // namespace Tumbra::Common
