#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/math/transform.h"
#include "scene/serialise/value_writers.h"
#include "tests/scene/serialise/json_check.h"

namespace {

using namespace Tumbra;
using Serialise::JsonWriter;
using Serialise::operator<<;

template <typename T>
std::string textOf(const T& value) {
    return writtenText([&](JsonWriter& writer) {
        writer.StartArray();
        writer << value;
        writer.EndArray();
    });
}

TEST(SerialiseValues, NumbersAsTheShortestDoubleText) {
    EXPECT_EQ(textOf(0.1f), "[\n  0.10000000149011612\n]");
    EXPECT_EQ(textOf(0.01f), "[\n  0.009999999776482582\n]");
    EXPECT_EQ(textOf(1.0), "[\n  1.0\n]");
    EXPECT_EQ(textOf(-982.0), "[\n  -982.0\n]");
    EXPECT_EQ(textOf(1e37), "[\n  1e37\n]");
    EXPECT_EQ(textOf(-7), "[\n  -7\n]");
    EXPECT_EQ(textOf(4294967295u), "[\n  4294967295\n]");
    EXPECT_EQ(textOf(true), "[\n  true\n]");
}

TEST(SerialiseValues, NonFiniteNumbersAsStringsThatStandardParsersRead) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::string text = textOf(Math::Vector3d(nan, inf, -inf));
    EXPECT_NE(
        text.find("\"values\": [\n      \"NaN\",\n      \"Infinity\",\n      \"-Infinity\"\n    ]"),
        std::string::npos)
        << text;
    EXPECT_TRUE(parsesAsStandardJson(text));
    EXPECT_EQ(textOf(std::numeric_limits<float>::quiet_NaN()), "[\n  \"NaN\"\n]");
}

TEST(SerialiseValues, StringsEndAtTheirFirstNulAndAreEscaped) {
    EXPECT_EQ(textOf(std::string("ab\0cd", 5)), "[\n  \"ab\"\n]");
    const std::string text = textOf(std::string("q\"b\\\n\x01"));
    EXPECT_EQ(text, "[\n  \"q\\\"b\\\\\\n\\u0001\"\n]");
    EXPECT_TRUE(parsesAsStandardJson(text));
    EXPECT_EQ(textOf(std::vector<std::string>{}), "[\n  []\n]");
}

TEST(SerialiseValues, EntitiesWithTheNullEntityAsZero) {
    EXPECT_EQ(textOf(ecs::entity{ecs::null}),
              "[\n  {\n    \"type\": \"Entity\",\n    \"value\": 0\n  }\n]");
    // Any entity whose index is all ones is null, whatever its version.
    EXPECT_EQ(Serialise::entityToString(ecs::make_entity(ecs::kIndexMask, 3)), "0");
    EXPECT_EQ(Serialise::entityToString(ecs::make_entity(0, 1)), "1048576");
    EXPECT_EQ(Serialise::entityToString(ecs::make_entity(5, 4095)), "4293918725");
}

TEST(SerialiseValues, TypedValuesWithTheirTypeAndNumbersInOrder) {
    struct Case {
        std::string text;
        const char* type;
        std::vector<double> values;
    };
    const Math::Matrix4d matrix = Math::translationMatrix(Math::Vector3d(7, 8, 9));
    const std::vector<Case> cases{
        {textOf(Math::Vector3d(1, 2, 3)), "Vector3", {1, 2, 3}},
        {textOf(Math::Vector3f(0.5f, 1, 2)), "Vector3", {0.5, 1, 2}},
        {textOf(Math::Quaterniond(4, 1, 2, 3)), "Quaternion", {1, 2, 3, 4}},
        {textOf(TmColor(0.5f, 0.25f, 1, 0.75f)), "Color4", {0.5, 0.25, 1, 0.75}},
        {textOf(matrix), "Matrix44", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 7, 8, 9, 1}},
        {textOf(std::vector<Math::Vector3d>{{1, 2, 3}, {4, 5, 6}}),
         "PointArray",
         {1, 2, 3, 4, 5, 6}},
        {textOf(std::vector<unsigned>{0, 4, 6}), "UintArray", {0, 4, 6}},
        {textOf(std::vector<unsigned>{}), "UintArray", {}},
    };
    for (const Case& c : cases) {
        const rapidjson::Document document = parsed(c.text);
        const rapidjson::Value& value = document[0];
        ASSERT_EQ(value.MemberCount(), 2u) << c.text;
        EXPECT_EQ(value.MemberBegin()->name, "type");
        EXPECT_STREQ(value["type"].GetString(), c.type);
        const rapidjson::Value& values = value["values"];
        ASSERT_EQ(values.Size(), c.values.size()) << c.text;
        for (rapidjson::SizeType i = 0; i < values.Size(); ++i)
            EXPECT_EQ(values[i].GetDouble(), c.values[i]);
    }
}

}  // namespace
