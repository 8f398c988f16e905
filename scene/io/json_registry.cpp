#include "scene/io/json_registry.h"

#include <stdexcept>

#include "scene/io/json_lookup.h"

namespace Tumbra::IO {

namespace {

const rapidjson::Value* componentsOf(const rapidjson::Value& entity) {
    return findMember(entity, "components");
}

}  // namespace

JsonRegistry::JsonRegistry(const rapidjson::Value& root) {
    const rapidjson::Value* entities = findMember(root, "entities");
    if (!entities || !entities->IsObject()) return;
    entities_.reserve(entities->MemberCount());
    // emplace keeps the first of equal keys, as a search by name finds it.
    for (const auto& member : entities->GetObject())
        entities_.emplace(std::string_view(member.name.GetString(), member.name.GetStringLength()),
                          &member.value);
}

const rapidjson::Value* JsonRegistry::entityOf(std::string_view key) const {
    const auto found = entities_.find(key);
    return found == entities_.end() ? nullptr : found->second;
}

bool JsonRegistry::has(const std::string& key, const char* component) const {
    const rapidjson::Value* entity = entityOf(key);
    const rapidjson::Value* components = entity ? componentsOf(*entity) : nullptr;
    return components && findMember(*components, component);
}

JsonComponent JsonRegistry::get(const std::string& key, const char* component) const {
    const rapidjson::Value* entity = entityOf(key);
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
