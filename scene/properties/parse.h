#pragma once

#include <string>

#include "core/ecs/entity.h"
#include "core/shared/enums.h"

namespace Tumbra::Properties {

/// Gives a new entity its TmPropertyBlock from the template of a schema file
/// ("tmMarker.json"): one property per definition of the template, with its
/// initial value, enum fields, affected names and flags. Collection types
/// ("References", "Compound", "Entities") are skipped silently, other unknown
/// types with a line on the warning stream. kFailure, with a warning and no
/// block, for a template without "properties". A duplicate name throws
/// std::runtime_error "Static property already exists"; an entity that has a
/// block already throws the registry's error.
TmStatus parse(const std::string& definition, ecs::entity entity);

/// The same from a template text, without the cache; `definition` names the
/// schema in warnings.
TmStatus parseTemplate(const std::string& definition, const std::string& templateText,
                       ecs::entity entity);

}  // namespace Tumbra::Properties
