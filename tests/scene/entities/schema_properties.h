#pragma once

#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "core/context/registry.h"
#include "scene/properties/property_block.h"
#include "scene/properties/property_values.h"
#include "scene/resources/archetype_template.h"

// A stand-in for the schema builder of the property blocks in these tests:
// the properties of the schema's scalar, boolean, integer, time, colour,
// entity, matrix, mesh, string and enum types with their defaults, "affects" and "array".
// Other types are left out.
namespace SchemaProperties {

inline double number(const rapidjson::Value& definition) {
    const auto found = definition.FindMember("default");
    return found != definition.MemberEnd() && found->value.IsNumber() ? found->value.GetDouble() : 0.0;
}

inline std::unique_ptr<TmProperty> make(const std::string& name, const rapidjson::Value& definition) {
    const std::string type = definition["type"].GetString();
    if (type == "Scalar") return std::make_unique<TmScalarProperty>(name, number(definition));
    if (type == "Linear") return std::make_unique<TmLinearProperty>(name, number(definition));
    if (type == "Angular") return std::make_unique<TmAngularProperty>(name, number(definition));
    if (type == "Time") return std::make_unique<TmTimeProperty>(name, 0.0);
    if (type == "Integer") return std::make_unique<TmIntegerProperty>(name, static_cast<int>(number(definition)));
    if (type == "Enum") return std::make_unique<TmEnumProperty>(name, static_cast<short>(number(definition)));
    if (type == "Boolean") {
        const auto found = definition.FindMember("default");
        return std::make_unique<TmBooleanProperty>(name, found != definition.MemberEnd() && found->value.IsTrue());
    }
    if (type == "Color") return std::make_unique<TmColorProperty>(name, TmColor{});
    if (type == "Entity") return std::make_unique<TmEntityProperty>(name, Tumbra::ecs::null);
    if (type == "Matrix4") return std::make_unique<TmMatrix4Property>(name);
    if (type == "Mesh") return std::make_unique<TmMeshProperty>(name);
    if (type == "String") return std::make_unique<TmStringProperty>(name, "");
    return nullptr;
}

inline TmStatus build(const std::string& definition, Tumbra::ecs::entity entity) {
    rapidjson::Document document;
    document.Parse(Tumbra::Resources::getArchetypeTemplate(definition).c_str());
    if (!document.IsObject() || !document.HasMember("properties")) return TmStatus::kFailure;
    TmPropertyBlock& block = TmRegistry.emplace<TmPropertyBlock>(entity, entity);
    for (const auto& member : document["properties"].GetObject()) {
        const std::string name = member.name.GetString();
        if (name.starts_with("__")) continue;
        std::unique_ptr<TmProperty> property = make(name, member.value);
        if (!property) continue;
        property->entity = entity;
        if (member.value.HasMember("affects"))
            for (const auto& affected : member.value["affects"].GetArray()) property->affects.insert(affected.GetString());
        if (member.value.HasMember("array")) property->setFlag(TmPropertyFlags::kArray, member.value["array"].IsTrue());
        if (member.value.HasMember("writable"))
            property->setFlag(TmPropertyFlags::kWritable, member.value["writable"].IsTrue());
        block.addProperty(property.release());
    }
    return TmStatus::kSuccess;
}

}  // namespace SchemaProperties
