#include "core/api/resources.h"

#include "core/resources/resource_group.h"
#include "scene/resources/archetype_template.h"

std::string TmResourceGetString(const std::string& name) {
    return Tumbra::ResourceGroup().getString(name);
}

bool TmResourceHasFile(const std::string& name) {
    return Tumbra::ResourceGroup().hasFile(name);
}

std::vector<std::string> TmResourceList() {
    return Tumbra::ResourceGroup().list();
}

std::string TmResourceGetArchetypeTemplate(TmArchetype archetype) {
    return Tumbra::Resources::getArchetypeTemplate(archetype);
}

std::string TmResourceGetArchetypeTemplate(const std::string& fileName) {
    return Tumbra::Resources::getArchetypeTemplate(fileName);
}
