#include <gtest/gtest.h>

#include <string>

#include "core/math/transform.h"
#include "scene/serialise/animation_writer.h"
#include "tests/scene/serialise/json_check.h"

namespace {

using namespace Tumbra;
using Serialise::JsonWriter;
using Serialise::operator<<;

std::string sampleText(const TmAnimationSample& sample) {
    return writtenText([&](JsonWriter& writer) { writer << sample; });
}

TEST(SerialiseAnimation, AnEmptySampleHasItsSixMaps) {
    EXPECT_EQ(sampleText(TmAnimationSample{}), "{\n  \"kinematics\": {},\n  \"drives\": {},\n  "
                                               "\"limits\": {},\n  \"distanceJoints\": {},\n"
                                               "  \"fields\": {},\n  \"joints\": {}\n}");
}

TEST(SerialiseAnimation, EntriesKeyedByEntityWithTheirFields) {
    const ecs::entity marker = ecs::make_entity(3, 1);
    const std::string key = std::to_string(ecs::to_integral(marker));
    TmAnimationSample sample;
    sample.transforms[marker].matrix = Math::translationMatrix(Math::Vector3d(1, 2, 3));
    sample.drives[marker].linearStiffness = 5.0f;
    sample.limits[marker].x = 0.25f;
    sample.distanceJoints[marker].scale = 2.0f;
    sample.fields[marker] = {};
    sample.jointAnimations[marker].influence = 0.1f;

    const std::string text = sampleText(sample);
    EXPECT_TRUE(parsesAsStandardJson(text));
    const rapidjson::Document document = parsed(text);
    const rapidjson::Value& kinematic = document["kinematics"][key.c_str()]["value"];
    EXPECT_EQ(kinematic["pos"]["values"][2].GetDouble(), 3.0);
    EXPECT_STREQ(kinematic["rot"]["type"].GetString(), "Quaternion");
    EXPECT_EQ(kinematic["rot"]["values"][3].GetDouble(), 1.0);
    EXPECT_EQ(document["drives"][key.c_str()].MemberCount(), 9u);
    EXPECT_EQ(document["drives"][key.c_str()]["linearStiffness"].GetDouble(), 5.0);
    EXPECT_EQ(document["limits"][key.c_str()].MemberCount(), 3u);
    EXPECT_EQ(document["distanceJoints"][key.c_str()]["scale"].GetDouble(), 2.0);
    EXPECT_EQ(document["fields"].MemberCount(), 0u);
    EXPECT_NE(text.find("\"influence\": 0.10000000149011612"), std::string::npos);
}

}  // namespace
