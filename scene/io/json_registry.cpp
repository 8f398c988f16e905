#include "scene/io/json_registry.h"

#include <stdexcept>

#include "scene/io/json_lookup.h"

namespace Tumbra::IO {

namespace {

/// The object of the entity of that key under "entities", or null.
const rapidjson::Value* entityOf(const rapidjson::Value& root, const std::string& key) {
    const rapidjson::Value* entities = findMember(root, "entities");
    return entities ? findMember(*entities, key) : nullptr;
}

const rapidjson::Value* componentsOf(const rapidjson::Value& entity) {
    return findMember(entity, "components");
}

}  // namespace

bool JsonRegistry::has(const std::string& key, const char* component) const {
    const rapidjson::Value* entity = entityOf(root_, key);
    const rapidjson::Value* components = entity ? componentsOf(*entity) : nullptr;
    return components && findMember(*components, component);
}

JsonComponent JsonRegistry::get(const std::string& key, const char* component) const {
    const rapidjson::Value* entity = entityOf(root_, key);
    if (!entity) throw std::runtime_error(key + " did not exist");
    const rapidjson::Value* components = componentsOf(*entity);
    const rapidjson::Value* found = components ? findMember(*components, component) : nullptr;
    if (!found) throw std::runtime_error(key + " did not have " + component);
    return JsonComponent(*found);
}

JsonComponent JsonRegistry::get(ecs::entity entity, const char* component) const {
    return get(std::to_string(static_cast<unsigned>(ecs::to_integral(entity))), component);
}

}  // namespace Tumbra::IO
