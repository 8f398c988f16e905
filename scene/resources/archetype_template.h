#pragma once

#include <string>

#include <rapidjson/document.h>

#include "core/resources/resource_group.h"
#include "core/shared/enums.h"

namespace Tumbra::Resources {

/// The template of an archetype: the base schema "tmArchetype.json" with the
/// archetype's schema file merged onto it, as compact JSON text. Built once per
/// file name and cached for the life of the process, so the reference stays
/// valid. A file the group lacks gives an empty text and a logged warning.
const std::string& getArchetypeTemplate(const std::string& fileName);

/// The template of the file named by the archetype's node type name plus ".json".
const std::string& getArchetypeTemplate(TmArchetype archetype);

/// The base schema "tmArchetype.json" of the group, parsed anew on every call.
rapidjson::Document getBaseTemplate(const ResourceGroup& group = ResourceGroup());

/// Merges the group's file onto its base schema, without the cache.
std::string buildTemplate(const ResourceGroup& group, const std::string& fileName);

/// The node type name of one archetype bit ("tmMarker"); any other value,
/// a combination of bits included, gives "tmUnknown".
std::string archToString(TmArchetype archetype);

}  // namespace Tumbra::Resources
