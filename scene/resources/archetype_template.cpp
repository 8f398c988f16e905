#include "scene/resources/archetype_template.h"

#include <ostream>
#include <unordered_map>

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/logging/output_streams.h"

namespace Tumbra::Resources {

namespace {

constexpr const char* kBaseFile = "tmArchetype.json";

// Types of this file's own keep the map's code out of the library's exports.
struct FileNameHash : std::hash<std::string> {};

struct Template {
    std::string text;
};

using TemplateCache = std::unordered_map<std::string, Template, FileNameHash>;

/// Process-wide: a cache of the compiled-in schema files, never emptied, so
/// that a reference to a text stays valid for the run.
TemplateCache& templateCache() {
    static TemplateCache gKeyToResource = [] {
        TemplateCache cache;
        cache.max_load_factor(1.0f);
        return cache;
    }();
    return gKeyToResource;
}

// Template warnings go straight to the warning stream.
std::ostream& warning() {
    return getLoggingErrorStream();
}

void warnParseError(const rapidjson::Document& document) {
    warning() << "Parse Error at offset " << document.GetErrorOffset() << ". "
              << rapidjson::GetParseError_En(document.GetParseError()) << '\n';
}

// A schema text is read up to its first NUL byte.
rapidjson::Document parseSchema(const ResourceGroup& group, const std::string& fileName) {
    const std::string text = group.getString(fileName);
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    return document;
}

bool hasObject(const rapidjson::Value& value, const char* name) {
    if (!value.IsObject()) return false;
    const auto member = value.FindMember(name);
    return member != value.MemberEnd() && member->value.IsObject();
}

// Sets the member of an object, keeping its place, or appends it.
void setMember(rapidjson::Value& object, const rapidjson::Value& name, rapidjson::Value&& value,
               rapidjson::Document::AllocatorType& allocator) {
    if (object.HasMember(name))
        object[name] = std::move(value);
    else
        object.AddMember(rapidjson::Value(name, allocator), std::move(value), allocator);
}

void mergeProperties(rapidjson::Document& base, const rapidjson::Value& schema) {
    auto& allocator = base.GetAllocator();
    rapidjson::Value& properties = base["properties"];
    for (const auto& member : schema["properties"].GetObject())
        setMember(properties, member.name, rapidjson::Value(member.value, allocator), allocator);
}

std::string serialise(const rapidjson::Document& document) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

rapidjson::Document getBaseTemplate(const ResourceGroup& group) {
    rapidjson::Document base = parseSchema(group, kBaseFile);
    if (!hasObject(base, "properties"))
        warning() << kBaseFile << " doesn't contain a 'properties' key\n";
    if (base.HasParseError()) warnParseError(base);
    return base;
}

std::string buildTemplate(const ResourceGroup& group, const std::string& fileName) {
    rapidjson::Document base = getBaseTemplate(group);
    const rapidjson::Document schema = parseSchema(group, fileName);
    if (schema.HasParseError()) warnParseError(schema);

    // A base without an object to merge into gets an empty one.
    auto& allocator = base.GetAllocator();
    if (!base.IsObject()) base.SetObject();
    if (!hasObject(base, "properties"))
        setMember(base, rapidjson::Value("properties"), rapidjson::Value(rapidjson::kObjectType),
                  allocator);

    // The schema's panels replace the base's; a schema without panels leaves null.
    rapidjson::Value panels;
    if (schema.IsObject()) {
        if (const auto found = schema.FindMember("panels"); found != schema.MemberEnd())
            panels.CopyFrom(found->value, allocator);
    }
    setMember(base, rapidjson::Value("panels"), std::move(panels), allocator);

    if (hasObject(schema, "properties")) mergeProperties(base, schema);
    return serialise(base);
}

const std::string& getArchetypeTemplate(const std::string& fileName) {
    auto& cache = templateCache();
    if (const auto cached = cache.find(fileName); cached != cache.end()) return cached->second.text;

    const ResourceGroup group;
    if (!group.hasFile(fileName)) {
        static const std::string kNoTemplate;
        warning() << "No archetype template: \"" << fileName << "\" is not in the resource group \""
                  << ResourceGroup::kName << "\"\n";
        return kNoTemplate;
    }
    return cache.emplace(fileName, Template{buildTemplate(group, fileName)}).first->second.text;
}

const std::string& getArchetypeTemplate(TmArchetype archetype) {
    return getArchetypeTemplate(archToString(archetype) + ".json");
}

std::string archToString(TmArchetype archetype) {
    switch (archetype) {
    case TmArchetype::kSolver:
        return "tmSolver";
    case TmArchetype::kGroup:
        return "tmGroup";
    case TmArchetype::kMarker:
        return "tmMarker";
    case TmArchetype::kEnvironment:
        return "tmEnvironment";
    case TmArchetype::kCharacter:
        return "tmCharacter";
    case TmArchetype::kCollisionGroup:
        return "tmCollisionGroup";
    case TmArchetype::kPinConstraint:
        return "tmPinConstraint";
    case TmArchetype::kDistanceConstraint:
        return "tmDistanceConstraint";
    case TmArchetype::kFixedConstraint:
        return "tmFixedConstraint";
    case TmArchetype::kEndEffector:
        return "tmEndEffector";
    case TmArchetype::kPiece:
        return "tmPiece";
    case TmArchetype::kNote:
        return "tmNote";
    case TmArchetype::kAnimationClip:
        return "tmAnimationClip";
    case TmArchetype::kSimulationClip:
        return "tmSimulationClip";
    case TmArchetype::kAnimationTrack:
        return "tmAnimationTrack";
    case TmArchetype::kSimulationTrack:
        return "tmSimulationTrack";
    case TmArchetype::kInstrument:
        return "tmInstrument";
    case TmArchetype::kCluster:
        return "tmCluster";
    case TmArchetype::kGlobalTime:
        return "tmGlobalTime";
    case TmArchetype::kCamera:
        return "tmCamera";
    case TmArchetype::kViewport:
        return "tmViewport";
    default:
        return "tmUnknown";  // masks and unknown bits
    }
}

}  // namespace Tumbra::Resources
