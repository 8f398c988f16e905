#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "core/context/registry.h"
#include "core/logging/enum_printers.h"
#include "core/resources/capture_log.h"
#include "scene/graph/graph_context.h"
#include "scene/properties/parse.h"
#include "scene/properties/property_block.h"
#include "scene/resources/archetype_template.h"

using Tumbra::ecs::entity;
namespace Properties = Tumbra::Properties;

namespace {

class PropertyParse : public ::testing::Test {
protected:
    void SetUp() override { makeGraphContext(); }

    /// A new entity with the block of a schema file.
    const TmPropertyBlock& build(const std::string& definition) {
        const entity e = TmRegistry.create();
        EXPECT_EQ(Properties::parse(definition, e), TmStatus::kSuccess);
        return TmRegistry.get<TmPropertyBlock>(e);
    }

    /// A new entity with the block of a template text.
    const TmPropertyBlock& buildText(const std::string& text) {
        const entity e = TmRegistry.create();
        EXPECT_EQ(Properties::parseTemplate("tmTest.json", text, e), TmStatus::kSuccess);
        return TmRegistry.get<TmPropertyBlock>(e);
    }

    template <typename P>
    static const P& as(const TmPropertyBlock& block, const std::string& name) {
        return static_cast<const P&>(*block.getProperty(name, P::kType));
    }

    CaptureLog log;
};

std::set<std::string> affectsOf(const TmProperty& property) {
    return {property.affects.begin(), property.affects.end()};
}

}  // namespace

TEST_F(PropertyParse, MarkerBlockHoldsBaseAndEveryNonCollectionProperty) {
    const TmPropertyBlock& block = build("tmMarker.json");

    rapidjson::Document schema;
    schema.Parse(Tumbra::Resources::getArchetypeTemplate("tmMarker.json").c_str());
    const std::set<std::string> collections{"References", "Compound", "Entities"};
    std::size_t expected = 0;
    for (const auto& entry : schema["properties"].GetObject()) {
        const std::string name = entry.name.GetString();
        if (name.starts_with("__")) {
            EXPECT_EQ(block.findProperty(name), nullptr);
            continue;
        }
        const std::string type = entry.value["type"].GetString();
        if (collections.contains(type)) {
            EXPECT_EQ(block.findProperty(name), nullptr) << name;
            continue;
        }
        ++expected;
        const TmProperty* property = block.findProperty(name);
        ASSERT_NE(property, nullptr) << name;
        EXPECT_EQ(Tumbra::toString(property->getType()), type) << name;
        EXPECT_EQ(property->getEntity(), block.entity);
        const _NodePayload& payload =
            TmGlobals->get<TmDependencyGraph>().get_vertex(property->node);
        EXPECT_EQ(payload.entity, block.entity);
        EXPECT_EQ(payload.property, property);
    }
    EXPECT_EQ(block.properties().size(), expected);
    EXPECT_EQ(expected, 5u + 104u);
    for (const char* base : {"tumbraId", "version", "enabled", "export", "startState"})
        EXPECT_NE(block.findProperty(base), nullptr) << base;
    EXPECT_EQ(block.findProperty("destinationTransforms"), nullptr);
    EXPECT_EQ(log.warnings(), "");
}

TEST_F(PropertyParse, BasePropertiesTakeValuesFlagsAndAffects) {
    const TmPropertyBlock& marker = build("tmMarker.json");
    const auto& startState = as<TmIntegerProperty>(marker, "startState");
    EXPECT_EQ(startState.value(), -1);
    EXPECT_EQ(startState.defaultValue(), -1);
    EXPECT_EQ(startState.flags, TmPropertyFlags::kReadable);

    const auto& enabled = as<TmBooleanProperty>(marker, "enabled");
    EXPECT_TRUE(enabled.value());
    EXPECT_TRUE(enabled.hasFlag(TmPropertyFlags::kPromoted));
    EXPECT_FALSE(enabled.hasFlag(TmPropertyFlags::kAnimatable));
    EXPECT_EQ(affectsOf(enabled), (std::set<std::string>{"startState"}));

    const TmPropertyBlock& group = build("tmCollisionGroup.json");
    EXPECT_EQ(affectsOf(*group.findProperty("enabled")),
              (std::set<std::string>{"startState", "collisionGroup"}));
}

TEST_F(PropertyParse, InitialValuesByType) {
    // "maxTime" gives "default": 0.01, which a Time property does not read.
    const auto& maxTime = as<TmTimeProperty>(build("tmCharacter.json"), "maxTime");
    EXPECT_EQ(maxTime.value(), 0.0);
    EXPECT_EQ(maxTime.defaultValue(), 0.0);

    const auto& loopMode = as<TmEnumProperty>(build("tmAnimationTrack.json"), "loopMode");
    EXPECT_EQ(loopMode.value(), 3);
    EXPECT_EQ(loopMode.defaultValue(), 3);
    const std::vector<std::pair<short, std::string>> fields{
        {0, "None"}, {1, "Repeat"}, {2, "Ping Pong"}, {3, "Hold"}};
    EXPECT_EQ(loopMode.fields().size(), fields.size());
    for (const auto& [value, label] : fields) {
        EXPECT_EQ(loopMode.fields().at(value), label);
        EXPECT_EQ(loopMode.names().at(label), value);
    }

    const TmPropertyBlock& marker = build("tmMarker.json");
    const auto& linearMotion = as<TmEnumProperty>(marker, "linearMotion");
    EXPECT_EQ(linearMotion.value(), -1);
    EXPECT_EQ(linearMotion.names().at("Use Group"), -1);
    EXPECT_EQ(linearMotion.names().at("Locked"), 0);
    EXPECT_EQ(linearMotion.names().at("Soft"), 2);
    EXPECT_EQ(as<TmColorProperty>(marker, "color").value(), TmColor(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(PropertyParse, DefinitionsReadFromTemplateText) {
    const TmPropertyBlock& block = buildText(R"({"properties":{
        "__order__":["s"],
        "s":{"type":"Scalar","default":2},
        "i":{"type":"Integer","default":70000.9},
        "b":{"type":"Boolean","default":1},
        "e":{"type":"Enum","default":65539,"items":[[4,"Four"],["x","bad"],[5]]},
        "v":{"type":"Linear3","default":[1,2.5,-3]},
        "a":{"type":"Angular3","default":[0.5]},
        "m":{"type":"Matrix4","default":[2]},
        "n":{"type":"Entity","default":null},
        "t":{"type":"String","default":"text"},
        "f":{"type":"Scalar","animatable":true,"writable":0,"array":"yes","developer":true,"affects":["s","s",3]}}})");
    EXPECT_EQ(block.findProperty("__order__"), nullptr);
    EXPECT_EQ(as<TmScalarProperty>(block, "s").value(), 2.0);
    EXPECT_EQ(as<TmIntegerProperty>(block, "i").value(), 70000);
    EXPECT_FALSE(as<TmBooleanProperty>(block, "b").value());
    const auto& e = as<TmEnumProperty>(block, "e");
    EXPECT_EQ(e.value(), 3);  // the low 16 bits
    EXPECT_EQ(e.fields().size(), 1u);
    EXPECT_EQ(e.fields().at(4), "Four");
    EXPECT_EQ(as<TmLinear3Property>(block, "v").value(), Tumbra::Math::Vector3d(1.0, 2.5, -3.0));
    EXPECT_EQ(as<TmAngular3Property>(block, "a").value(), (TmEulerRotation{0.5, 0.0, 0.0}));
    EXPECT_EQ(as<TmMatrix4Property>(block, "m").value(), Tumbra::Math::Matrix4d(1.0));
    EXPECT_TRUE(as<TmEntityProperty>(block, "n").value() == Tumbra::ecs::null);
    EXPECT_EQ(as<TmStringProperty>(block, "t").value(), "");

    const TmProperty& f = *block.findProperty("f");
    EXPECT_EQ(f.flags, TmPropertyFlags::kReadable | TmPropertyFlags::kAnimatable |
                           TmPropertyFlags::kDeveloper);
    EXPECT_EQ(affectsOf(f), (std::set<std::string>{"s"}));
    EXPECT_EQ(log.warnings(), "");
}

TEST_F(PropertyParse, UnknownTypesWarnCollectionsAreSilent) {
    const TmPropertyBlock& block = buildText(R"({"properties":{
        "field":{"type":"Field"},"auto":{"type":"Auto"},"untyped":{"default":1},
        "refs":{"type":"References"},"compound":{"type":"Compound","children":{}},"list":{"type":"Entities"},
        "kept":{"type":"Mesh"}}})");
    EXPECT_EQ(log.warnings(), "'field' of type 'Field' skipped\n"
                              "'auto' of type 'Auto' skipped\n"
                              "'untyped' of type '' skipped\n");
    EXPECT_EQ(block.properties().size(), 1u);
    EXPECT_NE(block.findProperty("kept"), nullptr);
}

TEST_F(PropertyParse, FailuresOfTheTemplate) {
    const entity e = TmRegistry.create();
    EXPECT_EQ(Properties::parseTemplate("tmNone.json", R"({"panels":{}})", e), TmStatus::kFailure);
    EXPECT_EQ(Properties::parseTemplate("tmBroken.json", "{", e), TmStatus::kFailure);
    EXPECT_EQ(log.warnings(), "tmNone.json doesn't contain a 'properties' key\n"
                              "tmBroken.json doesn't contain a 'properties' key\n");
    EXPECT_FALSE(TmRegistry.all_of<TmPropertyBlock>(e));

    try {
        EXPECT_EQ(TmStatus::kSuccess,
                  Properties::parseTemplate(
                      "tmTwice.json",
                      R"({"properties":{"a":{"type":"Scalar"},"a":{"type":"Integer"}}})", e));
        FAIL() << "a duplicate name was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Static property already exists");
    }
}
