#pragma once

#include <string>
#include <vector>

#include "core/export.h"
#include "core/shared/enums.h"

/// The whole compiled-in file as a string (a copy of its bytes); an empty
/// string and a logged error for a name the group "data" lacks.
TM_API std::string TmResourceGetString(const std::string& name);

/// True when the group "data" holds a file of exactly this name.
TM_API bool TmResourceHasFile(const std::string& name);

/// The names of all files of the group "data", in ascending byte order.
TM_API std::vector<std::string> TmResourceList();

/// A copy of the archetype's merged schema template; empty for an archetype
/// value without a schema file.
TM_API std::string TmResourceGetArchetypeTemplate(TmArchetype archetype);

/// A copy of the merged template of a schema file ("tmMarker.json"); empty
/// for a file the group lacks.
TM_API std::string TmResourceGetArchetypeTemplate(const std::string& fileName);
