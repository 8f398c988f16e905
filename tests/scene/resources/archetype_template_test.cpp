#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "core/api/resources.h"
#include "core/resources/capture_log.h"
#include "scene/resources/archetype_template.h"

using Tumbra::ResourceGroup;
using Tumbra::Embedded::File;
namespace Resources = Tumbra::Resources;

namespace {

constexpr const char* kBase =
    R"({"schema":"base-1.0","panels":{"General":[]},"properties":{"a":{"type":"Integer","default":1},)"
    R"("b":{"type":"Boolean","default":true,"affects":["a"]},"c":{"type":"Scalar"}}})";

File file(const char* name, std::string_view text) {
    return {name, reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// A group of a base and one schema file "tmTest.json" (names in byte order).
std::string mergeOnto(std::string_view base, std::string_view schema) {
    const std::array files{file("tmArchetype.json", base), file("tmTest.json", schema)};
    return Resources::buildTemplate(ResourceGroup(files), "tmTest.json");
}

rapidjson::Document parse(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

std::vector<std::string> propertyNames(const rapidjson::Document& document) {
    std::vector<std::string> names;
    for (const auto& member : document["properties"].GetObject())
        names.emplace_back(member.name.GetString());
    return names;
}

}  // namespace

TEST(ArchetypeTemplateMerge, RedefinitionKeepsPlaceAndNewPropertiesAppend) {
    const std::string merged = mergeOnto(
        kBase,
        R"({"schema":"other","allOf":[{"$ref":"/tmArchetype.json"}],"extra":1,)"
        R"("panels":{"Main":["z"],"__order__":["Main"]},)"
        R"("properties":{"__order__":["z"],"b":{"type":"Boolean","affects":["a","z"]},"z":{"type":"Enum","items":[[0,"X"]]}}})");
    EXPECT_EQ(
        merged,
        R"({"schema":"base-1.0","panels":{"Main":["z"],"__order__":["Main"]},)"
        R"("properties":{"a":{"type":"Integer","default":1},"b":{"type":"Boolean","affects":["a","z"]},)"
        R"("c":{"type":"Scalar"},"__order__":["z"],"z":{"type":"Enum","items":[[0,"X"]]}}})");
}

TEST(ArchetypeTemplateMerge, SchemaWithoutPanelsOrPropertiesLeavesBaseProperties) {
    const std::string expected =
        R"({"schema":"base-1.0","panels":null,"properties":{"a":{"type":"Integer","default":1},)"
        R"("b":{"type":"Boolean","default":true,"affects":["a"]},"c":{"type":"Scalar"}}})";
    for (const char* schema : {R"({"schema":"x"})", R"({"properties":[1]})", "[1,2]", R"("text")"})
        EXPECT_EQ(mergeOnto(kBase, schema), expected) << schema;
}

TEST(ArchetypeTemplateMerge, SchemaReadUpToFirstNul) {
    const std::string schema = std::string(R"({"panels":{},"properties":{"z":{"type":"Mesh"}}})") +
                               std::string("\0{trailing", 10);
    const rapidjson::Document document = parse(mergeOnto(kBase, schema));
    EXPECT_EQ(propertyNames(document), (std::vector<std::string>{"a", "b", "c", "z"}));
}

TEST(ArchetypeTemplateMerge, UnparsableSchemaGivesBasePropertiesAndWarning) {
    const CaptureLog log;
    const rapidjson::Document document = parse(mergeOnto(kBase, R"({"panels": {"General": [)"));
    EXPECT_TRUE(document["panels"].IsNull());
    EXPECT_EQ(propertyNames(document), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(log.warnings(), "Parse Error at offset 24. Invalid value.\n");
}

TEST(ArchetypeTemplateMerge, BaseWarningsComeInOrder) {
    struct Case {
        const char* base;
        std::string expected;
    };
    const std::string noProperties = "tmArchetype.json doesn't contain a 'properties' key\n";
    const std::vector<Case> cases{
        {R"({"schema":"s","properties":[]})", noProperties},
        {R"({"schema":"s"})", noProperties},
        {"", noProperties + "Parse Error at offset 0. The document is empty.\n"},
        {R"({"properties":{}} x)",
         noProperties +
             "Parse Error at offset 18. The document root must not be followed by other values.\n"},
    };
    for (const Case& c : cases) {
        const CaptureLog log;
        const rapidjson::Document document =
            parse(mergeOnto(c.base, R"({"panels":{},"properties":{"z":{"type":"Mesh"}}})"));
        EXPECT_EQ(log.warnings(), c.expected) << c.base;
        // What the schema declares still arrives.
        EXPECT_EQ(propertyNames(document), std::vector<std::string>{"z"}) << c.base;
    }
}

TEST(ArchetypeTemplateCache, SecondRequestReturnsTheSameString) {
    const CaptureLog log;
    const std::string& first = Resources::getArchetypeTemplate("tmMarker.json");
    const std::string copy = first;
    const std::string& again = Resources::getArchetypeTemplate("tmMarker.json");
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again, copy);
    EXPECT_EQ(&Resources::getArchetypeTemplate(TmArchetype::kMarker), &first);
    EXPECT_EQ(TmResourceGetArchetypeTemplate(TmArchetype::kMarker), first);
    EXPECT_EQ(TmResourceGetArchetypeTemplate("tmMarker.json"), first);
    EXPECT_EQ(log.warnings(), "");
}

TEST(ArchetypeTemplateCache, MissingFileGivesEmptyTemplateAndWarning) {
    const CaptureLog log;
    EXPECT_EQ(Resources::getArchetypeTemplate(TmArchetype::kMarker | TmArchetype::kPiece), "");
    EXPECT_EQ(TmResourceGetArchetypeTemplate("tmmarker.json"), "");
    EXPECT_EQ(TmResourceGetArchetypeTemplate(""), "");
    EXPECT_EQ(log.warnings(),
              "No archetype template: \"tmUnknown.json\" is not in the resource group \"data\"\n"
              "No archetype template: \"tmmarker.json\" is not in the resource group \"data\"\n"
              "No archetype template: \"\" is not in the resource group \"data\"\n");
}

TEST(ArchetypeTemplateNames, NodeTypeNamePerArchetypeBit) {
    const std::vector<std::pair<TmArchetype, std::string>> names{
        {TmArchetype::kSolver, "tmSolver"},
        {TmArchetype::kGroup, "tmGroup"},
        {TmArchetype::kMarker, "tmMarker"},
        {TmArchetype::kEnvironment, "tmEnvironment"},
        {TmArchetype::kCharacter, "tmCharacter"},
        {TmArchetype::kCollisionGroup, "tmCollisionGroup"},
        {TmArchetype::kPinConstraint, "tmPinConstraint"},
        {TmArchetype::kDistanceConstraint, "tmDistanceConstraint"},
        {TmArchetype::kFixedConstraint, "tmFixedConstraint"},
        {TmArchetype::kEndEffector, "tmEndEffector"},
        {TmArchetype::kPiece, "tmPiece"},
        {TmArchetype::kNote, "tmNote"},
        {TmArchetype::kAnimationClip, "tmAnimationClip"},
        {TmArchetype::kSimulationClip, "tmSimulationClip"},
        {TmArchetype::kAnimationTrack, "tmAnimationTrack"},
        {TmArchetype::kSimulationTrack, "tmSimulationTrack"},
        {TmArchetype::kInstrument, "tmInstrument"},
        {TmArchetype::kCluster, "tmCluster"},
        {TmArchetype::kGlobalTime, "tmGlobalTime"},
        {TmArchetype::kCamera, "tmCamera"},
        {TmArchetype::kViewport, "tmViewport"},
        {TmArchetype::kMarker | TmArchetype::kPiece, "tmUnknown"},
        {TmArchetype{0}, "tmUnknown"},
        {TmArchetype{1024}, "tmUnknown"}};
    for (const auto& [archetype, name] : names) EXPECT_EQ(Resources::archToString(archetype), name);
}
