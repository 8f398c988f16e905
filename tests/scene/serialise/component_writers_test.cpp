#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/serialise/component_writers.h"
#include "scene/serialise/merged_convex_mesh.h"
#include "tests/core/components/field_checks.h"
#include "tests/scene/serialise/json_check.h"

namespace {

using namespace Tumbra;
using Serialise::JsonWriter;
using Serialise::operator<<;

template <typename T>
std::string componentText(const T& value) {
    return writtenText([&](JsonWriter& writer) { writer << value; });
}

// A component the writer lists without a field table would be written by a
// hand-made writer that no script or test can walk.
TEST(SerialiseComponents, EveryWrittenComponentHasAConsistentFieldTable) {
    const auto check = [](const auto& line) {
        using C = typename std::remove_cvref_t<decltype(line)>::Component;
        if constexpr (TmHasFieldTable<C>)
            EXPECT_TRUE(FieldChecks::consistentTable<C>()) << line.key;
        else
            ADD_FAILURE() << line.key << " has no field table (core/components/field_table.h)";
    };
    std::apply([&](const auto&... line) { (check(line), ...); }, Serialise::kWrittenComponents);
}

TEST(SerialiseComponents, EmptyJointRecordsWriteEmptyMembers) {
    EXPECT_EQ(componentText(TmPinJointComponent{}),
              "{\n  \"type\": \"PinJointComponent\",\n  \"members\": {}\n}");
    EXPECT_EQ(componentText(TmFixedJointComponent{true}),
              "{\n  \"type\": \"FixedJointComponent\",\n  \"members\": {}\n}");
}

TEST(SerialiseComponents, EnumeratedFieldsAsNamesAndConstantsAsGiven) {
    TmGroupUIComponent group;
    group.driveSpace = TmDriveSpace::kInherit;
    TmMarkerUIComponent marker;
    marker.driveSpace = TmDriveSpace::kInherit;
    marker.linearMotion = TmMotion::kInherit;
    TmSolverComponent solver;
    solver.type = TmSolverType::kWholeBodyControl;
    solver.numThreads = 3;
    TmLimitComponent limit;
    limit.enabled = false;

    EXPECT_STREQ(parsed(componentText(group))["members"]["driveSpace"].GetString(), "Custom");
    const rapidjson::Document markerDocument = parsed(componentText(marker));
    EXPECT_STREQ(markerDocument["members"]["driveSpace"].GetString(), "Inherit");
    EXPECT_STREQ(markerDocument["members"]["linearMotion"].GetString(), "Inherit");
    const rapidjson::Document solverDocument = parsed(componentText(solver));
    EXPECT_STREQ(solverDocument["members"]["type"].GetString(), "Unknown");
    EXPECT_EQ(solverDocument["members"]["numThreads"].GetUint(), 3u);
    EXPECT_TRUE(solverDocument["members"]["enabled"].GetBool());
    EXPECT_FALSE(parsed(componentText(limit))["members"]["enabled"].GetBool());
    EXPECT_EQ(parsed(componentText(TmRigidComponent{}))["members"]["parentRigid"].GetInt(), 0);
}

TEST(SerialiseComponents, GeometryRotationAsTheQuaternionOfItsEulerAngles) {
    TmGeometryDescriptionComponent geometry;
    EXPECT_NE(componentText(geometry).find("\"rotation\": {\n      \"type\": \"Quaternion\",\n     "
                                           " \"values\": [\n        0.0,\n        0.0,\n"
                                           "        0.0,\n        1.0\n      ]"),
              std::string::npos);
    // qz · qy · qx: a quarter turn about X then about Z.
    geometry.rotation = {1.5707963267948966, 0.0, 1.5707963267948966};
    const rapidjson::Document document = parsed(componentText(geometry));
    const rapidjson::Value& values = document["members"]["rotation"]["values"];
    EXPECT_NEAR(values[0].GetDouble(), 0.5, 1e-12);
    EXPECT_NEAR(values[1].GetDouble(), 0.5, 1e-12);
    EXPECT_NEAR(values[2].GetDouble(), 0.5, 1e-12);
    EXPECT_NEAR(values[3].GetDouble(), 0.5, 1e-12);
}

TEST(SerialiseComponents, ConvexMeshesMergedWithShiftedIndices) {
    TmConvexMeshComponent first;
    first.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    first.indices = {0, 1, 2, 3};
    TmConvexMeshComponent second;
    second.vertices = {{2, 0, 0}, {3, 0, 0}, {2, 1, 0}};
    second.indices = {0, 1, 2};

    const Serialise::MergedConvexMesh merged = Serialise::mergeConvexMeshes({first, second});
    EXPECT_EQ(merged.indices, (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(merged.vertices.size(), 7u);
    EXPECT_EQ(merged.vertices[4], Math::Vector3d(2, 0, 0));

    const rapidjson::Document document =
        parsed(componentText(std::vector<TmConvexMeshComponent>{first, second}));
    EXPECT_STREQ(document["members"]["vertices"]["type"].GetString(), "PointArray");
    EXPECT_EQ(document["members"]["vertices"]["values"].Size(), 21u);
    EXPECT_EQ(document["members"]["vertices"]["values"][12].GetDouble(), 2.0);
    const rapidjson::Value& indices = document["members"]["indices"]["values"];
    ASSERT_EQ(indices.Size(), 7u);
    for (unsigned i = 0; i < 7; ++i) EXPECT_EQ(indices[i].GetUint(), i);
}

}  // namespace
