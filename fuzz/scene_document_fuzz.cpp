// The scene read interface over any text: every getter of every member of
// every component of every entity the document names, plus absent names.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "scene/io/json_registry.h"
#include "scene/io/parse_document.h"

using Tumbra::IO::JsonComponent;

namespace {

void readMember(const JsonComponent& component, const std::string& name) {
    (void)component.has(name);
    (void)component.getDouble(name, -1.25);
    (void)component.getFloat(name, -1.25f);
    (void)component.getBoolean(name, true);
    (void)component.getInteger(name, -3);
    (void)component.getUint(name, 3u);
    (void)component.getString(name, "fallback");
    (void)component.getMatrix(name);
    (void)component.getQuaternion(name);
    (void)component.getVector(name);
    (void)component.getVectorF(name);
    (void)component.getColor(name);
    (void)component.getPoints(name);
    (void)component.getUints(name);
    (void)component.getEntity(name);
    (void)component.getPath(name);
}

void readComponent(const Tumbra::IO::JsonRegistry& registry, const std::string& key,
                   const std::string& name, const rapidjson::Value* members) {
    try {
        const JsonComponent component = registry.get(key, name.c_str());
        (void)component.getData();
        readMember(component, "absent");
        if (members && members->IsObject())
            for (const auto& member : members->GetObject())
                if (member.name.IsString()) readMember(component, member.name.GetString());
    } catch (const std::runtime_error&) {
        // "<key> did not exist" or "<key> did not have <component>".
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rapidjson::Document document;
    if (!Tumbra::IO::parseDocument({reinterpret_cast<const char*>(data), size}, document)) return 0;
    const Tumbra::IO::JsonRegistry registry(document);
    readComponent(registry, "4294967295", "NameComponent", nullptr);
    const rapidjson::Value* entities =
        document.IsObject() && document.HasMember("entities") ? &document["entities"] : nullptr;
    if (!entities || !entities->IsObject()) return 0;
    for (const auto& entity : entities->GetObject()) {
        const std::string key(entity.name.GetString(), entity.name.GetStringLength());
        readComponent(registry, key, "AbsentComponent", nullptr);
        if (!entity.value.IsObject() || !entity.value.HasMember("components")) continue;
        const rapidjson::Value& components = entity.value["components"];
        if (!components.IsObject()) continue;
        for (const auto& component : components.GetObject()) {
            const rapidjson::Value* members =
                component.value.IsObject() && component.value.HasMember("members")
                    ? &component.value["members"]
                    : nullptr;
            readComponent(registry, key, component.name.GetString(), members);
        }
    }
    return 0;
}
