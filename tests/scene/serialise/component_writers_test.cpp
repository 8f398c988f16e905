#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/serialise/component_writers.h"
#include "scene/serialise/merged_convex_mesh.h"
#include "tests/scene/serialise/json_check.h"

namespace {

using namespace Tumbra;
using Serialise::JsonWriter;
using Serialise::operator<<;
using Names = std::vector<std::string>;

template <typename T>
std::string componentText(const T& value) {
    return writtenText([&](JsonWriter& writer) { writer << value; });
}

Names memberNames(const rapidjson::Value& members) {
    Names names;
    for (auto it = members.MemberBegin(); it != members.MemberEnd(); ++it)
        names.emplace_back(it->name.GetString());
    return names;
}

struct ComponentCase {
    std::string text;
    std::string type;
    Names members;
};

TEST(SerialiseComponents, TypesAndMembersInTheirFixedOrder) {
    const std::vector<ComponentCase> cases{
        {componentText(TmSolverComponent{}),
         "SolverComponent",
         {"gravity",
          "frameskipMethod",
          "airDensity",
          "substeps",
          "lod",
          "numThreads",
          "enableCCD",
          "timeMultiplier",
          "spaceMultiplier",
          "sceneScale",
          "positionIterations",
          "velocityIterations",
          "type",
          "collisionDetectionType",
          "enableStabilisation",
          "enableEnhancedFriction",
          "cacheMethod",
          "unhinged",
          "useUnhinged",
          "enabled"}},
        {componentText(TmRootComponent{}), "RootComponent", {"entity"}},
        {componentText(TmOrderComponent{}), "OrderComponent", {"value"}},
        {componentText(TmDrawableComponent{}), "DrawableComponent", {"displayType"}},
        {componentText(TmNameComponent{}), "NameComponent", {"value", "path", "shortestPath"}},
        {componentText(TmColorComponent{}), "ColorComponent", {"value"}},
        {componentText(TmCollisionGroupComponent{}), "CollisionGroupComponent", {"value"}},
        {componentText(TmCollisionGroupUIComponent{}), "CollisionGroupUIComponent", {"enabled"}},
        {componentText(TmParentComponent{}), "ParentComponent", {"entity"}},
        {componentText(TmScaleComponent{}), "ScaleComponent", {"value", "absolute"}},
        {componentText(TmOriginComponent{}), "OriginComponent", {"matrix"}},
        {componentText(TmRigidComponent{}),
         "RigidComponent",
         {"densityType",
          "densityCustom",
          "mass",
          "friction",
          "restitution",
          "thickness",
          "ignoreGravity",
          "ignoreFields",
          "collide",
          "collisionGroup",
          "kinematic",
          "linearDamping",
          "angularDamping",
          "positionIterations",
          "velocityIterations",
          "maxContactImpulse",
          "maxDepenetrationVelocity",
          "sleepThreshold",
          "enableCCD",
          "angularMass",
          "centerOfMass",
          "contactStiffness",
          "contactDampingRatio",
          "parentRigid",
          "enabled"}},
        {componentText(TmGeometryDescriptionComponent{}),
         "GeometryDescriptionComponent",
         {"type", "length", "radius", "radiusEnd", "extents", "offset", "rotation",
          "convexDecomposition"}},
        {componentText(TmConvexDecompositionComponent{}),
         "ConvexDecompositionComponent",
         {"fillMode", "resolution", "concavity", "symmetryBias", "revoluteBias", "minVolume",
          "maxConvexHulls", "planeDownsampling", "convexhullDownsampling",
          "convexhullApproximation", "projectHullVertices", "asyncACD"}},
        {componentText(std::vector<TmConvexMeshComponent>{}),
         "ConvexMeshComponents",
         {"vertices", "indices"}},
        {componentText(TmJointComponent{}),
         "JointComponent",
         {"enabled", "parent", "child", "parentFrame", "childFrame", "disableCollision",
          "ignoreMass"}},
        {componentText(TmDriveComponent{}),
         "DriveComponent",
         {"enabled", "slerp", "linearStiffness", "linearDamping", "angularStiffness",
          "angularDamping", "worldspace", "linearAmount", "angularAmountTwist",
          "angularAmountSwing", "acceleration", "target"}},
        {componentText(TmLimitComponent{}),
         "LimitComponent",
         {"enabled", "x", "y", "z", "twist", "swing1", "swing2", "angularStiffness",
          "angularDamping", "linearStiffness", "linearDamping"}},
        {componentText(TmFixedJointComponent{}), "FixedJointComponent", {}},
        {componentText(TmFixedJointUIComponent{}), "FixedJointUIComponent", {"enabled"}},
        {componentText(TmDistanceJointComponent{}),
         "DistanceJointComponent",
         {"method", "minimum", "maximum", "stiffness", "damping", "tolerance"}},
        {componentText(TmPinJointComponent{}), "PinJointComponent", {}},
        {componentText(TmLodComponent{}), "LodComponent", {"preset", "op", "level"}},
        {componentText(TmPinJointUIComponent{}),
         "PinJointUIComponent",
         {"enabled", "linearStiffness", "linearDampingRatio", "angularStiffness",
          "angularDampingRatio", "linearStiffnessXYZ", "angularStiffnessSwing",
          "angularStiffnessTwist", "useScale", "userLocation"}},
        {componentText(TmDistanceJointUIComponent{}),
         "DistanceJointUIComponent",
         {"enabled", "stiffness", "dampingRatio", "useScale", "useScaleForDistance"}},
        {componentText(TmSolverUIComponent{}),
         "SolverUIComponent",
         {"enabled", "maxMassRatio", "linearLimitStiffness", "linearLimitDamping",
          "angularLimitStiffness", "angularLimitDamping", "linearConstraintStiffness",
          "linearConstraintDamping", "angularConstraintStiffness", "angularConstraintDamping",
          "linearDriveStiffness", "linearDriveDamping", "angularDriveStiffness",
          "angularDriveDamping"}},
        {componentText(TmMarkerUIComponent{}),
         "MarkerUIComponent",
         {"enabled",
          "inputType",
          "driveSpace",
          "mass",
          "angularMass",
          "centerOfMass",
          "airDensity",
          "collisionGroup",
          "parentFrame",
          "childFrame",
          "limitStiffness",
          "limitDampingRatio",
          "linearMotion",
          "driveRelativeLinearStiffness",
          "driveRelativeLinearDampingRatio",
          "driveStiffness",
          "driveDampingRatio",
          "driveSpaceCustom",
          "driveAbsoluteLinear",
          "driveAbsoluteAngular",
          "drawScale",
          "drawLimit",
          "drawDrive",
          "inputGeometryPath",
          "inputGeometryMatrix",
          "sourceTransform",
          "destinationTransforms",
          "linearStiffness",
          "linearDampingRatio",
          "angularStiffness",
          "angularDampingRatio",
          "useLinearAngularStiffness",
          "useRootStiffness"}},
        {componentText(TmGroupUIComponent{}),
         "GroupUIComponent",
         {"selfCollide", "inputType", "linearMotion", "driveRelativeLinearStiffness",
          "driveRelativeLinearDampingRatio", "driveSpace", "stiffness", "dampingRatio",
          "driveSpaceCustom", "linearStiffness", "linearDampingRatio", "angularStiffness",
          "angularDampingRatio", "useLinearAngularStiffness", "enabled"}},
        {componentText(TmTrackComponent{}),
         "TrackComponent",
         {"monitor", "muted", "soloed", "kinematic"}},
        {componentText(TmRestComponent{}), "RestComponent", {"matrix"}},
        {componentText(TmLinearUnit{}), "LinearUnit", {"label", "centimetersPerUnit"}},
    };
    for (const ComponentCase& c : cases) {
        const rapidjson::Document document = parsed(c.text);
        ASSERT_EQ(memberNames(document), (Names{"type", "members"})) << c.text;
        EXPECT_EQ(document["type"].GetString(), c.type);
        EXPECT_EQ(memberNames(document["members"]), c.members) << c.type;
        EXPECT_TRUE(parsesAsStandardJson(c.text)) << c.type;
    }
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
