#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/shared/enums.h"
#include "scene/properties/property_queries.h"

// The exported property queries. Each forwards to the Tumbra::Properties
// function named in its comment, with the same arguments.

/// Tumbra::Properties::isAnimatable
TM_API bool TmPropertyIsAnimatable(Tumbra::ecs::entity entity, const std::string& name);
/// Tumbra::Properties::isPromoted
TM_API bool TmPropertyIsPromoted(Tumbra::ecs::entity entity, const std::string& name);
/// Tumbra::Properties::hasProperty
TM_API bool TmPropertyHas(Tumbra::ecs::entity entity, const std::string& name);
/// Tumbra::Properties::isDirty
TM_API bool TmPropertyIsDirty(Tumbra::ecs::entity entity, const std::string& name);
/// Tumbra::Properties::getPayload
TM_API TmNodePayload TmPropertyGetPayload(std::size_t node);
/// Tumbra::Properties::getEdges
TM_API std::vector<std::pair<unsigned long, unsigned long>> TmPropertyGetEdges();
/// Tumbra::Properties::getOutgoing
TM_API std::vector<unsigned long> TmPropertyGetOutgoing(Tumbra::ecs::entity entity,
                                                        const std::string& name);
/// Tumbra::Properties::getIncoming
TM_API std::vector<unsigned long> TmPropertyGetIncoming(Tumbra::ecs::entity entity,
                                                        const std::string& name);
/// Tumbra::Properties::toEnum
TM_API short TmToEnum(Tumbra::ecs::entity entity, const std::string& name, const std::string& key);

// Computation, forwarded to Tumbra::Scene::compute.

/// Has the entity's archetype object compute the property of that name;
/// kFailure when the entity has no such property or its archetype no object.
/// Cleans nothing and copies nothing downstream.
TM_API TmStatus TmCompute(Tumbra::ecs::entity entity, const std::string& name);
