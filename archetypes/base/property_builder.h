#pragma once

#include <string>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

namespace Tumbra::Archetypes {

/// Gives an entity its property block from a schema file ("tmMarker.json");
/// any status but kSuccess fails the entity's creation.
using PropertyBuilder = TmStatus (*)(const std::string& definition, ecs::entity entity);

/// The builder that the base create calls (Tumbra::Properties::parse);
/// without one no entity can be made.
PropertyBuilder& propertyBuilder();

}  // namespace Tumbra::Archetypes
