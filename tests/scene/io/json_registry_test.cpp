#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <rapidjson/document.h>

#include "core/ecs/entity.h"
#include "scene/io/json_registry.h"
#include "scene/io/scene_document.h"

using Tumbra::IO::JsonRegistry;

namespace {

rapidjson::Document parse(const char* text) {
    rapidjson::Document document;
    document.Parse(text);
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

/// The text of the exception `get` throws, or "" when it does not throw.
std::string getError(const JsonRegistry& registry, const std::string& key, const char* component) {
    try {
        registry.get(key, component);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(SceneDocumentRegistry, FindsComponentsByKeyAndByEntity) {
    const rapidjson::Document document = parse(kSceneDocument);
    const JsonRegistry registry(document);

    EXPECT_TRUE(registry.has("1", "NameComponent"));
    EXPECT_TRUE(registry.has("2097154", "RestComponent"));
    EXPECT_FALSE(registry.has("1", "RigidComponent"));
    EXPECT_FALSE(registry.has("7", "NameComponent"));
    EXPECT_FALSE(registry.has(std::string("1\0", 2), "NameComponent"));

    const auto& byKey = registry.get("1", "NameComponent").value();
    EXPECT_EQ(&registry.get(Tumbra::ecs::make_entity(1, 0), "NameComponent").value(), &byKey);
    EXPECT_EQ(&byKey, &document["entities"]["1"]["components"]["NameComponent"]);
    // Index 2, version 2: the key is the whole 32-bit value.
    EXPECT_EQ(registry.get(Tumbra::ecs::make_entity(2, 2), "NameComponent").getString("value", ""),
              "hip");
}

TEST(SceneDocumentRegistry, GetNamesTheMissingLevel) {
    const rapidjson::Document document = parse(kSceneDocument);
    const JsonRegistry registry(document);

    EXPECT_EQ(getError(registry, "7", "NameComponent"), "7 did not exist");
    EXPECT_EQ(getError(registry, "1", "RigidComponent"), "1 did not have RigidComponent");
    EXPECT_EQ(getError(registry, "1", "NameComponent"), "");
}

TEST(SceneDocumentRegistry, DocumentsThatAreNoScenesCountAsMissing) {
    struct Case {
        const char* document;
        const char* error;  // of get("1", "NameComponent")
    };
    const Case cases[] = {
        {"[1, 2, 3]", "1 did not exist"},
        {"42", "1 did not exist"},
        {R"({"schema": "tumbra-1.0"})", "1 did not exist"},
        {R"({"entities": [{"components": {}}]})", "1 did not exist"},
        {R"({"entities": {"1": 5}})", "1 did not have NameComponent"},
        {R"({"entities": {"1": {"id": 1}}})", "1 did not have NameComponent"},
        {R"({"entities": {"1": {"components": ["NameComponent"]}}})",
         "1 did not have NameComponent"},
    };
    for (const Case& c : cases) {
        const rapidjson::Document document = parse(c.document);
        const JsonRegistry registry(document);
        EXPECT_FALSE(registry.has("1", "NameComponent")) << c.document;
        EXPECT_EQ(getError(registry, "1", "NameComponent"), c.error) << c.document;
    }
}

TEST(SceneDocumentRegistry, FirstMemberOfANameWins) {
    const rapidjson::Document document =
        parse(R"({"entities": {"1": {"components": {"OrderComponent": {"members": {"value": 1}}}},)"
              R"( "1": {"components": {"OrderComponent": {"members": {"value": 2}}}}}})");
    const JsonRegistry registry(document);
    EXPECT_EQ(registry.get("1", "OrderComponent").getUint("value", 0), 1u);
}
