#include "scene/properties/parse.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string_view>
#include <utility>

#include <rapidjson/document.h>

#include "core/context/registry.h"
#include "core/logging/output_streams.h"
#include "scene/properties/property_block.h"
#include "scene/resources/archetype_template.h"

// Definitions that the compiled-in schemas never hold are read leniently: a
// missing or non-numeric number reads as 0, a short "default" array as zeros
// past its end, malformed "items" pairs and non-string "affects" names are
// left out, and a definition without a "type" string is skipped as of type ''.
namespace Tumbra::Properties {

namespace {

using Value = rapidjson::Value;

const Value* member(const Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() ? &found->value : nullptr;
}

const Value* element(const Value* array, rapidjson::SizeType index) {
    return array && array->IsArray() && index < array->Size() ? &(*array)[index] : nullptr;
}

double toDouble(const Value* value) {
    return value && value->IsNumber() ? value->GetDouble() : 0.0;
}

/// Whole numbers as they stand, others truncated into the 64-bit range.
std::int64_t toInteger(const Value* value) {
    if (!value || !value->IsNumber()) return 0;
    if (value->IsInt64()) return value->GetInt64();
    if (value->IsUint64()) return static_cast<std::int64_t>(value->GetUint64());
    return static_cast<std::int64_t>(std::clamp(value->GetDouble(), -9.2e18, 9.2e18));
}

Math::Vector3d toVector(const Value* value) {
    return {toDouble(element(value, 0)), toDouble(element(value, 1)), toDouble(element(value, 2))};
}

const Value* initial(const Value& definition) {
    return member(definition, "default");
}

template <typename P>
std::unique_ptr<TmProperty> makeDouble(const std::string& name, const Value& definition) {
    return std::make_unique<P>(name, toDouble(initial(definition)));
}

template <typename P>
std::unique_ptr<TmProperty> makeVector(const std::string& name, const Value& definition) {
    return std::make_unique<P>(name, toVector(initial(definition)));
}

/// A property of the class's own initial value; "default" is not read.
template <typename P>
std::unique_ptr<TmProperty> makeFixed(const std::string& name, const Value&) {
    return std::make_unique<P>(name);
}

std::unique_ptr<TmProperty> makeInteger(const std::string& name, const Value& definition) {
    return std::make_unique<TmIntegerProperty>(name,
                                               static_cast<int>(toInteger(initial(definition))));
}

std::unique_ptr<TmProperty> makeBoolean(const std::string& name, const Value& definition) {
    const Value* value = initial(definition);
    return std::make_unique<TmBooleanProperty>(name, value && value->IsTrue());
}

std::unique_ptr<TmProperty> makeAngular3(const std::string& name, const Value& definition) {
    const Math::Vector3d angles = toVector(initial(definition));
    return std::make_unique<TmAngular3Property>(name,
                                                TmEulerRotation{angles.x, angles.y, angles.z});
}

std::unique_ptr<TmProperty> makeColor(const std::string& name, const Value& definition) {
    const Math::Vector3d rgb = toVector(initial(definition));
    return std::make_unique<TmColorProperty>(name, TmColor(static_cast<float>(rgb.x),
                                                           static_cast<float>(rgb.y),
                                                           static_cast<float>(rgb.z), 1.0f));
}

std::unique_ptr<TmProperty> makeTime(const std::string& name, const Value&) {
    return std::make_unique<TmTimeProperty>(name, 0.0);
}

std::unique_ptr<TmProperty> makeEntity(const std::string& name, const Value&) {
    return std::make_unique<TmEntityProperty>(name, ecs::entity(ecs::null));
}

std::unique_ptr<TmProperty> makeString(const std::string& name, const Value&) {
    return std::make_unique<TmStringProperty>(name, std::string());
}

/// The value of "default" and one field per [value, "label"] of "items".
std::unique_ptr<TmProperty> makeEnum(const std::string& name, const Value& definition) {
    auto property =
        std::make_unique<TmEnumProperty>(name, static_cast<short>(toInteger(initial(definition))));
    const Value* items = member(definition, "items");
    if (!items || !items->IsArray()) return property;
    for (const Value& item : items->GetArray()) {
        const Value* value = element(&item, 0);
        const Value* label = element(&item, 1);
        if (value && value->IsNumber() && label && label->IsString())
            property->addField(label->GetString(), static_cast<short>(toInteger(value)));
    }
    return property;
}

using Make = std::unique_ptr<TmProperty> (*)(const std::string& name, const Value& definition);

struct Builder {
    std::string_view type;
    Make make;  ///< null: a collection type, skipped without a message
};

/// The type names in the order they are tried.
const Builder kBuilders[] = {
    {"Scalar", &makeDouble<TmScalarProperty>},
    {"Integer", &makeInteger},
    {"Boolean", &makeBoolean},
    {"Mesh", &makeFixed<TmMeshProperty>},
    {"Time", &makeTime},
    {"Scalar3", &makeVector<TmScalar3Property>},
    {"Linear", &makeDouble<TmLinearProperty>},
    {"Angular", &makeDouble<TmAngularProperty>},
    {"Linear3", &makeVector<TmLinear3Property>},
    {"Angular3", &makeAngular3},
    {"Matrix4", &makeFixed<TmMatrix4Property>},
    {"Color", &makeColor},
    {"Entity", &makeEntity},
    {"Reference", &makeFixed<TmReferenceProperty>},
    {"Enum", &makeEnum},
    {"Message", &makeFixed<TmMessageProperty>},
    {"References", nullptr},
    {"Compound", nullptr},
    {"Entities", nullptr},
    {"String", &makeString},
};

const Builder* builderOf(std::string_view type) {
    const auto found =
        std::find_if(std::begin(kBuilders), std::end(kBuilders),
                     [type](const Builder& builder) { return builder.type == type; });
    return found != std::end(kBuilders) ? found : nullptr;
}

void addAffects(TmProperty& property, const Value& definition) {
    const Value* affects = member(definition, "affects");
    if (!affects || !affects->IsArray()) return;
    for (const Value& name : affects->GetArray())
        if (name.IsString()) property.affects.emplace(name.GetString(), name.GetStringLength());
}

/// The flag keys in the order they are applied: the literal true sets the
/// flag, any other value clears it, a missing key leaves it.
void applyFlags(TmProperty& property, const Value& definition) {
    static constexpr std::pair<const char*, std::uint16_t> kFlags[] = {
        {"animatable", TmPropertyFlags::kAnimatable}, {"promoted", TmPropertyFlags::kPromoted},
        {"writable", TmPropertyFlags::kWritable},     {"readable", TmPropertyFlags::kReadable},
        {"array", TmPropertyFlags::kArray},           {"developer", TmPropertyFlags::kDeveloper},
    };
    for (const auto& [key, flag] : kFlags)
        if (const Value* value = member(definition, key)) property.setFlag(flag, value->IsTrue());
}

std::string_view typeOf(const Value& definition) {
    const Value* type = member(definition, "type");
    return type && type->IsString() ? std::string_view(type->GetString(), type->GetStringLength())
                                    : std::string_view();
}

}  // namespace

TmStatus parse(const std::string& definition, ecs::entity entity) {
    return parseTemplate(definition, Resources::getArchetypeTemplate(definition), entity);
}

TmStatus parseTemplate(const std::string& definition, const std::string& templateText,
                       ecs::entity entity) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(templateText.c_str());
    const Value* properties = member(document, "properties");
    if (!properties || !properties->IsObject()) {
        getLoggingErrorStream() << definition << " doesn't contain a 'properties' key" << std::endl;
        return TmStatus::kFailure;
    }

    auto& block = TmRegistry.emplace<TmPropertyBlock>(entity, entity);
    for (const auto& entry : properties->GetObject()) {
        const std::string name(entry.name.GetString(), entry.name.GetStringLength());
        const Value& propertyDefinition = entry.value;
        if (name.starts_with("__")) continue;
        const std::string_view type = typeOf(propertyDefinition);
        const Builder* builder = builderOf(type);
        if (!builder) {
            getLoggingErrorStream()
                << "'" << name << "' of type '" << type << "' skipped" << std::endl;
            continue;
        }
        if (!builder->make) continue;

        TmProperty* property = builder->make(name, propertyDefinition).release();
        block.addProperty(property);
        property->entity = entity;
        addAffects(*property, propertyDefinition);
        applyFlags(*property, propertyDefinition);
    }
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Properties
