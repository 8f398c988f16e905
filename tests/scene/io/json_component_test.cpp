#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "core/math/types.h"
#include "core/resources/capture_log.h"
#include "scene/io/json_component.h"
#include "scene/io/json_registry.h"
#include "scene/io/scene_document.h"

using Tumbra::IO::JsonComponent;
using Tumbra::IO::JsonRegistry;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Quaterniond;
using Tumbra::Math::Vector3d;
using Tumbra::Math::Vector3f;

namespace {

class SceneDocumentComponent : public ::testing::Test {
protected:
    void SetUp() override {
        document.Parse(kSceneDocument);
        ASSERT_FALSE(document.HasParseError());
    }

    JsonComponent marker(const char* component) const {
        return JsonRegistry(document).get("2097154", component);
    }

    CaptureLog log;
    rapidjson::Document document;
};

/// A component object parsed from text, kept alive with its handle.
struct Parsed {
    explicit Parsed(const char* text) { document.Parse(text); }
    JsonComponent component() const { return JsonComponent(document); }
    rapidjson::Document document;
};

}  // namespace

TEST_F(SceneDocumentComponent, ScalarsAndTheirFallbacks) {
    const JsonComponent rigid = marker("RigidComponent");
    EXPECT_TRUE(rigid.has("mass"));
    EXPECT_FALSE(rigid.has("volume"));

    EXPECT_TRUE(rigid.getBoolean("enabled", false));
    EXPECT_FALSE(rigid.getBoolean("kinematic", true));  // written as 1
    EXPECT_FALSE(rigid.getBoolean("collide", true));
    EXPECT_TRUE(rigid.getBoolean("volume", true));

    EXPECT_EQ(rigid.getDouble("mass", 5.0), 3.0);  // written as the integer 3
    EXPECT_EQ(rigid.getDouble("volume", 5.0), 5.0);
    EXPECT_EQ(rigid.getDouble("friction", 0.0), 0.800000011920929);
    EXPECT_EQ(rigid.getFloat("friction", 0.0f), 0.8f);
    EXPECT_EQ(rigid.getFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(rigid.getString("densityType", ""), "Flesh");
    EXPECT_EQ(rigid.getString("volume", "none"), "none");

    EXPECT_EQ(marker("CollisionGroupComponent").getInteger("value", 0), -2);
    EXPECT_EQ(marker("OrderComponent").getUint("value", 0), 3u);
    EXPECT_EQ(marker("OrderComponent").getInteger("size", 9), 9);
    EXPECT_EQ(marker("OrderComponent").getUint("size", 9), 9u);
    EXPECT_EQ(log.warnings(), "");
}

TEST_F(SceneDocumentComponent, TypedValues) {
    const TmColor color = marker("ColorComponent").getColor("value");
    EXPECT_EQ(color, TmColor(0.5f, 0.5f, 0.5f, 1.0f));  // the stored alpha 0.25 is not read

    const JsonComponent scale = marker("ScaleComponent");
    EXPECT_EQ(scale.getVector("value"), Vector3d(1.0, 2.0, 3.0));
    EXPECT_EQ(scale.getVectorF("absolute"), Vector3f(0.5f, 0.25f, 0.125f));

    const Quaterniond rotation = marker("GeometryDescriptionComponent").getQuaternion("rotation");
    EXPECT_EQ(rotation.x, 0.0);
    EXPECT_EQ(rotation.z, 0.7071067811865476);
    EXPECT_EQ(rotation.w, 0.7071067811865476);

    Matrix4d rest(1.0);
    rest[3] = Tumbra::Math::Vector4d(10.0, 20.0, 30.0, 1.0);  // stored in positions 12 to 15
    EXPECT_EQ(marker("RestComponent").getMatrix("matrix"), rest);

    const JsonComponent mesh = marker("ConvexMeshComponents");
    EXPECT_EQ(mesh.getPoints("vertices"),
              (std::vector<Vector3d>{{1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}}));
    EXPECT_EQ(mesh.getUints("indices"), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(mesh.getPoints("hull").empty());
    EXPECT_TRUE(mesh.getUints("hull").empty());

    EXPECT_EQ(marker("GroupComponent").getEntity("entity"), "1048577");
    EXPECT_EQ(marker("ParentComponent").getEntity("entity"),
              "0");  // the null entity, the key of none
    EXPECT_FALSE(
        JsonRegistry(document).has(marker("ParentComponent").getEntity("entity"), "NameComponent"));
    EXPECT_EQ(marker("ParentComponent").getEntity("other"), "0");
    EXPECT_EQ(log.warnings(), "");
}

TEST_F(SceneDocumentComponent, MissingMatrixWarnsWithoutLineBreakAndGivesIdentity) {
    EXPECT_EQ(marker("RestComponent").getMatrix("offset"), Matrix4d(1.0));
    EXPECT_EQ(log.warnings(), "offset does not exist");
}

TEST(SceneDocumentComponentText, PathAndData) {
    CaptureLog log;
    const Parsed parsed(
        R"({"type": "Custom", "data": "payload", "members": {"target":)"
        R"( {"type": "Path", "value": "|root|hip"}, "listed": {"type": "UintArray"}}})");
    const JsonComponent component = parsed.component();
    EXPECT_EQ(component.getPath("target"), "|root|hip");
    EXPECT_EQ(component.getData(), "payload");
    EXPECT_FALSE(component.has("data"));                // beside "members", not inside
    EXPECT_TRUE(component.getUints("listed").empty());  // no "values": empty, no warning
    EXPECT_EQ(log.warnings(), "");
}

TEST(SceneDocumentComponentText, MalformedMembersGiveNeutralValuesAndWarn) {
    CaptureLog log;
    const Parsed parsed(
        R"({"members": {)"
        R"("short": {"type": "Vector3", "values": [1, 2]},)"
        R"("text": {"type": "Quaternion", "values": [1, "2", 3, 4]},)"
        R"("flat": 5,)"
        R"("bare": {"type": "Color4"},)"
        R"("odd": {"type": "PointArray", "values": [1, 2, 3, 4]},)"
        R"("signed": {"type": "UintArray", "values": [1, -1]},)"
        R"("wide": {"type": "Entity", "value": 4294967296},)"
        R"("numbered": {"type": "Path", "value": 3},)"
        R"("half": 2.5, "huge": 4294967296, "negative": -1, "word": "x", "none": null}})");
    const JsonComponent c = parsed.component();
    struct Case {
        bool ok;
        const char* warning;
    };
    const Case cases[] = {
        {c.getVector("short") == Vector3d(0.0), "short is not a valid Vector3\n"},
        {c.getVectorF("flat") == Vector3f(0.0f), "flat is not a valid Vector3\n"},
        {c.getMatrix("flat") == Matrix4d(1.0), "flat is not a valid Matrix44\n"},
        {c.getQuaternion("text") == Quaterniond(1.0, 0.0, 0.0, 0.0),
         "text is not a valid Quaternion\n"},
        {c.getColor("bare") == TmColor(0.0f, 0.0f, 0.0f, 1.0f), "bare is not a valid Color4\n"},
        {c.getColor("gone") == TmColor(0.0f, 0.0f, 0.0f, 1.0f), "gone does not exist"},
        {c.getPoints("odd").empty(), "odd is not a valid PointArray\n"},
        {c.getPoints("flat").empty(), "flat is not a valid PointArray\n"},
        {c.getUints("signed").empty(), "signed is not a valid UintArray\n"},
        {c.getEntity("wide") == "0", "wide is not a valid Entity\n"},
        {c.getEntity("flat") == "0", "flat is not a valid Entity\n"},
        {c.getPath("numbered").empty(), "numbered is not a valid Path\n"},
        {c.getPath("gone").empty(), "gone does not exist"},
        {c.getData().empty(), "data does not exist"},
        {c.getDouble("word", 7.0) == 7.0, "word is not a valid number\n"},
        {c.getFloat("none", 7.0f) == 7.0f, "none is not a valid number\n"},
        {c.getInteger("half", 7) == 7, "half is not a valid signed 32-bit integer\n"},
        {c.getInteger("huge", 7) == 7, "huge is not a valid signed 32-bit integer\n"},
        {c.getUint("negative", 7) == 7u, "negative is not a valid unsigned 32-bit integer\n"},
        {c.getString("flat", "f") == "f", "flat is not a valid string\n"},
        {!c.getBoolean("word", true), ""},
    };
    std::string warnings;
    for (const Case& each : cases) {
        warnings += each.warning;
        EXPECT_TRUE(each.ok) << each.warning;
    }
    EXPECT_EQ(log.warnings(), warnings);
    EXPECT_EQ(c.getDouble("huge", 0.0), 4294967296.0);  // any number is a double
}

TEST(SceneDocumentComponentText, NumbersThatAreNotFiniteAreReadFromTheirTexts) {
    CaptureLog log;
    const Parsed parsed(R"({"members": {"nan": "NaN", "up": "Infinity", "down": "-Infinity",)"
                        R"( "offset": {"type": "Vector3", "values": ["NaN", 1, "-Infinity"]},)"
                        R"( "points": {"type": "PointArray", "values": [1, "Infinity", 3]}}})");
    const JsonComponent c = parsed.component();
    EXPECT_TRUE(std::isnan(c.getDouble("nan", 0.0)));
    EXPECT_EQ(c.getDouble("up", 0.0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(c.getFloat("down", 0.0f), -std::numeric_limits<float>::infinity());
    const Vector3d offset = c.getVector("offset");
    EXPECT_TRUE(std::isnan(offset.x));
    EXPECT_EQ(offset.y, 1.0);
    EXPECT_EQ(offset.z, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(c.getPoints("points"),
              (std::vector<Vector3d>{{1.0, std::numeric_limits<double>::infinity(), 3.0}}));
    EXPECT_EQ(c.getInteger("nan", 4), 4);  // no integer
    EXPECT_EQ(log.warnings(), "nan is not a valid signed 32-bit integer\n");
}

TEST(SceneDocumentComponentText, ComponentThatIsNoObject) {
    CaptureLog log;
    const Parsed parsed("[1, 2]");
    const JsonComponent component = parsed.component();
    EXPECT_FALSE(component.has("value"));
    EXPECT_EQ(component.getDouble("value", 1.5), 1.5);
    EXPECT_EQ(component.getEntity("entity"), "0");
    EXPECT_TRUE(component.getPoints("vertices").empty());
    EXPECT_EQ(component.getMatrix("matrix"), Matrix4d(1.0));
    EXPECT_EQ(log.warnings(), "matrix does not exist");
}
