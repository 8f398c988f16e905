#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/api/resources.h"
#include "scene/resources/archetype_template.h"

namespace {

const std::vector<std::string> kArchetypeFiles{"tmAnimationClip.json",
                                               "tmAnimationTrack.json",
                                               "tmCamera.json",
                                               "tmCharacter.json",
                                               "tmCluster.json",
                                               "tmCollisionGroup.json",
                                               "tmDistanceConstraint.json",
                                               "tmEndEffector.json",
                                               "tmEnvironment.json",
                                               "tmFixedConstraint.json",
                                               "tmGlobalTime.json",
                                               "tmGroup.json",
                                               "tmInstrument.json",
                                               "tmMarker.json",
                                               "tmNote.json",
                                               "tmPiece.json",
                                               "tmPinConstraint.json",
                                               "tmSimulationClip.json",
                                               "tmSimulationTrack.json",
                                               "tmSolver.json",
                                               "tmViewport.json"};

const std::vector<std::string> kBaseProperties{"tumbraId", "version", "enabled", "export",
                                               "startState"};

rapidjson::Document parse(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    return document;
}

rapidjson::Document templateOf(const std::string& file) {
    rapidjson::Document document = parse(Tumbra::Resources::getArchetypeTemplate(file));
    EXPECT_TRUE(document.IsObject()) << file;
    return document;
}

std::string compact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

bool isMeta(const std::string& name) {
    return name.rfind("__", 0) == 0;
}

// Member names of "properties", "__order__" and the like included.
std::vector<std::string> members(const rapidjson::Value& object) {
    std::vector<std::string> names;
    for (const auto& member : object.GetObject()) names.emplace_back(member.name.GetString());
    return names;
}

// The properties an archetype file declares beyond the five base ones, in file order.
std::vector<std::string> ownProperties(const std::string& file) {
    const rapidjson::Document schema = parse(TmResourceGetString(file));
    std::vector<std::string> names;
    for (const std::string& name : members(schema["properties"]))
        if (!isMeta(name) && std::find(kBaseProperties.begin(), kBaseProperties.end(), name) ==
                                 kBaseProperties.end())
            names.push_back(name);
    return names;
}

std::vector<std::string> strings(const rapidjson::Value& array) {
    std::vector<std::string> values;
    for (const auto& value : array.GetArray())
        values.emplace_back(value.IsString() ? value.GetString() : "<not a string>");
    return values;
}

bool isTriple(const rapidjson::Value& value) {
    return value.IsArray() && value.Size() == 3 &&
           std::all_of(value.Begin(), value.End(),
                       [](const rapidjson::Value& v) { return v.IsNumber(); });
}

// The "default" a definition of this type must have: "number", "integer",
// "boolean", "triple", "string", "null or absent", or "absent".
std::string defaultShape(const std::string& type) {
    static const std::map<std::string, std::string> shapes{
        {"Scalar", "number"},         {"Linear", "number"},   {"Angular", "number"},
        {"Time", "number or absent"}, {"Integer", "integer"}, {"Enum", "integer"},
        {"Boolean", "boolean"},       {"String", "string"},   {"Scalar3", "triple"},
        {"Linear3", "triple"},        {"Angular3", "triple"}, {"Color", "triple"},
        {"Entity", "null or absent"}, {"Matrix4", "absent"},  {"Mesh", "absent"},
        {"Reference", "absent"},      {"Message", "absent"},  {"References", "absent"},
        {"Compound", "absent"},       {"Entities", "absent"}};
    const auto it = shapes.find(type);
    return it == shapes.end() ? "unknown type" : it->second;
}

bool hasShape(const rapidjson::Value& definition, const std::string& shape) {
    const auto found = definition.FindMember("default");
    if (found == definition.MemberEnd()) return shape.find("absent") != std::string::npos;
    const rapidjson::Value& value = found->value;
    if (shape == "number" || shape == "number or absent") return value.IsNumber();
    if (shape == "integer") return value.IsInt();
    if (shape == "boolean") return value.IsBool();
    if (shape == "string") return value.IsString();
    if (shape == "triple") return isTriple(value);
    if (shape == "null or absent") return value.IsNull();
    return false;
}

// Bounds hold the default, component by component.
bool withinBounds(const rapidjson::Value& definition) {
    const auto value = definition.FindMember("default");
    if (value == definition.MemberEnd()) return true;
    for (const char* key : {"min", "max"}) {
        const auto bound = definition.FindMember(key);
        if (bound == definition.MemberEnd()) continue;
        for (rapidjson::SizeType i = 0; i < 3; ++i) {
            const rapidjson::Value& v = value->value.IsArray() ? value->value[i] : value->value;
            const rapidjson::Value& b = bound->value.IsArray() ? bound->value[i] : bound->value;
            if (!v.IsNumber() || !b.IsNumber()) return false;
            if (key == std::string("min") ? v.GetDouble() < b.GetDouble()
                                          : v.GetDouble() > b.GetDouble())
                return false;
        }
    }
    return true;
}

void checkDefinition(const std::string& file, const std::string& name,
                     const rapidjson::Value& definition, const std::set<std::string>& properties) {
    SCOPED_TRACE(file + " " + name);
    ASSERT_TRUE(definition.IsObject());
    ASSERT_TRUE(definition.HasMember("type") && definition["type"].IsString());
    const std::string type = definition["type"].GetString();
    const std::string shape = defaultShape(type);
    EXPECT_NE(shape, "unknown type") << type;
    EXPECT_TRUE(hasShape(definition, shape)) << type << " wants a default that is " << shape;
    EXPECT_TRUE(withinBounds(definition));

    const auto items = definition.FindMember("items");
    EXPECT_EQ(type == "Enum", items != definition.MemberEnd());
    if (items != definition.MemberEnd()) {
        ASSERT_TRUE(items->value.IsArray() && !items->value.Empty());
        for (const auto& item : items->value.GetArray())
            EXPECT_TRUE(item.IsArray() && item.Size() == 2 && item[0].IsInt() && item[1].IsString())
                << compact(item);
    }
    if (const auto affects = definition.FindMember("affects"); affects != definition.MemberEnd()) {
        ASSERT_TRUE(affects->value.IsArray());
        // "currentState" is no property: the name stands in the schemas and reaches nothing.
        for (const std::string& target : strings(affects->value))
            EXPECT_TRUE(properties.count(target) || target == "currentState")
                << "affects " << target;
    }
    for (const char* flag : {"animatable", "promoted", "writable", "readable", "array", "developer",
                             "storable", "hidden", "internal", "monitor", "keyable", "connectable"})
        if (definition.HasMember(flag)) {
            EXPECT_TRUE(definition[flag].IsBool()) << flag;
        }
    if (const auto conditions = definition.FindMember("conditions");
        conditions != definition.MemberEnd()) {
        for (const auto& condition : conditions->value.GetArray())
            EXPECT_TRUE(properties.count(condition["name"].GetString())) << compact(condition);
    }
}

// Names the panels and "__order__" lists give that are no properties of their archetype.
const std::map<std::string, std::set<std::string>> kNamesBeyondProperties{
    {"tmAnimationTrack.json", {"parent"}},
    {"tmSimulationClip.json", {"parent"}},
    {"tmSimulationTrack.json", {"interpolation"}},
    {"tmViewport.json", {"drawMarkers", "drawConstraints"}},
};

}  // namespace

TEST(SchemaFiles, EveryFileParsesAsStrictJson) {
    std::vector<std::string> files = kArchetypeFiles;
    files.push_back("tmArchetype.json");
    for (const std::string& file : files) {
        ASSERT_TRUE(TmResourceHasFile(file)) << file;
        const rapidjson::Document document = parse(TmResourceGetString(file));
        EXPECT_FALSE(document.HasParseError())
            << file << " at offset " << document.GetErrorOffset();
        EXPECT_TRUE(document.IsObject() && document.HasMember("properties") &&
                    document["properties"].IsObject())
            << file;
        EXPECT_TRUE(document.HasMember("panels") && document["panels"].IsObject()) << file;
    }
    std::vector<std::string> schemas;
    for (const std::string& name : TmResourceList())
        if (name.rfind("tm", 0) == 0 && name.ends_with(".json")) schemas.push_back(name);
    EXPECT_EQ(schemas.size(), 22u);
}

TEST(SchemaFiles, FormatTagsAndBaseReference) {
    for (const std::string& file : kArchetypeFiles) {
        const rapidjson::Document schema = parse(TmResourceGetString(file));
        if (file == "tmCluster.json") {
            EXPECT_FALSE(schema.HasMember("schema"));
            EXPECT_FALSE(schema.HasMember("allOf"));
            continue;
        }
        EXPECT_EQ(compact(schema["schema"]), R"("tmArchetype-1.0")") << file;
        EXPECT_EQ(compact(schema["allOf"]), R"([{"$ref":"/tmArchetype.json"}])") << file;
        EXPECT_EQ(compact(templateOf(file)["schema"]), R"("tmArchetypeSchema-1.0")") << file;
    }
}

TEST(SchemaFiles, PropertyCountFirstAndLastPerArchetype) {
    struct Case {
        std::string file;
        std::size_t count;
        std::string first, last;
    };
    const std::vector<Case> cases{
        {"tmSolver.json", 93, "inputStart", "outputMatrices"},
        {"tmMarker.json", 105, "initialState", "wakeCounter"},
        {"tmGroup.json", 9, "inputStart", "useLinearAngularStiffness"},
        {"tmCharacter.json", 18, "inputStart", "balanceTrackRatio"},
        {"tmEndEffector.json", 19, "marker", "angularWeightXYZ"},
        {"tmPinConstraint.json", 17, "angularDampingRatio", "useScale"},
        {"tmDistanceConstraint.json", 14, "parentMarker", "useScaleForDistance"},
        {"tmFixedConstraint.json", 2, "childMarker", "parentMarker"},
        {"tmEnvironment.json", 8, "thickness", "collisionGroup"},
        {"tmCollisionGroup.json", 3, "inputStart", "color"},
        {"tmPiece.json", 0, "", ""},
        {"tmCluster.json", 27, "inputMatrix", "outputWeights"},
        {"tmGlobalTime.json", 1, "currentTime", "currentTime"},
        {"tmAnimationTrack.json", 10, "inputStart", "color"},
        {"tmSimulationTrack.json", 10, "inputStart", "color"},
        {"tmAnimationClip.json", 12, "inputStart", "color"},
        {"tmSimulationClip.json", 12, "inputStart", "color"},
        {"tmNote.json", 12, "child", "color"},
        {"tmInstrument.json", 3, "inputStart", "color"},
        {"tmCamera.json", 13, "fov", "drawGateMaskOpacity"},
        {"tmViewport.json", 29, "camera", "lightFollowsCamera"},
    };
    ASSERT_EQ(cases.size(), kArchetypeFiles.size());
    for (const Case& c : cases) {
        const std::vector<std::string> names = ownProperties(c.file);
        ASSERT_EQ(names.size(), c.count) << c.file;
        if (names.empty()) continue;
        EXPECT_EQ(names.front(), c.first) << c.file;
        EXPECT_EQ(names.back(), c.last) << c.file;
    }
}

TEST(SchemaFiles, SolverAndMarkerPropertiesInFileOrder) {
    const std::vector<std::string> solver{"inputStart",
                                          "activeTrack",
                                          "activeClip",
                                          "activeViewport",
                                          "airDensity",
                                          "angularConstraintDamping",
                                          "angularConstraintStiffness",
                                          "angularDriveDamping",
                                          "angularDriveStiffness",
                                          "angularLimitDamping",
                                          "angularLimitStiffness",
                                          "blend",
                                          "projectOnBlend",
                                          "enableStabilisation",
                                          "enableEnhancedFriction",
                                          "enableGPU",
                                          "enableCCD",
                                          "numThreads",
                                          "bounceThresholdVelocity",
                                          "cache",
                                          "forceMode",
                                          "collisionDetectionType",
                                          "displayType",
                                          "drawBuffer",
                                          "drawComs",
                                          "drawConstraints",
                                          "drawContacts",
                                          "drawDepth",
                                          "drawDestinations",
                                          "drawDrives",
                                          "drawGhosts",
                                          "drawGhostsDisplayType",
                                          "drawGhostsFuture",
                                          "drawGhostsFutureColor",
                                          "drawGhostsIncrement",
                                          "drawGhostsPast",
                                          "drawGhostsPastColor",
                                          "drawHierarchy",
                                          "drawInertia",
                                          "drawPopulations",
                                          "populationParallel",
                                          "populationCount",
                                          "populationElites",
                                          "populationIterations",
                                          "populationHorizon",
                                          "populationOffset",
                                          "drawFields",
                                          "drawFieldIterations",
                                          "drawFieldScale",
                                          "drawLimitScale",
                                          "drawLimits",
                                          "drawLineWidth",
                                          "drawMode",
                                          "drawShapes",
                                          "drawTrajectories",
                                          "drawVelocities",
                                          "drawVelocityScale",
                                          "drivePerSubstep",
                                          "forcePerSubstep",
                                          "frameskipMethod",
                                          "gravity",
                                          "inputMatrix",
                                          "contactStiffness",
                                          "contactDamping",
                                          "linearConstraintDamping",
                                          "linearConstraintStiffness",
                                          "linearDriveDamping",
                                          "linearDriveStiffness",
                                          "linearLimitDamping",
                                          "linearLimitStiffness",
                                          "lod",
                                          "maxAngularDriveForce",
                                          "maxLinearDriveForce",
                                          "origin",
                                          "positionIterations",
                                          "sceneScale",
                                          "simulateEvery",
                                          "globalStiffness",
                                          "globalDamping",
                                          "sourceTransform",
                                          "solverEnabled",
                                          "solverType",
                                          "spaceMultiplier",
                                          "startTime",
                                          "startTimeCustom",
                                          "currentTime",
                                          "currentIndex",
                                          "substeps",
                                          "mode",
                                          "timeMethod",
                                          "timeMultiplier",
                                          "velocityIterations",
                                          "outputMatrices"};
    const std::vector<std::string> marker{"initialState",
                                          "runtimeState",
                                          "meshState",
                                          "limitState",
                                          "transformState",
                                          "parentMarker",
                                          "airDensity",
                                          "angularDamping",
                                          "angularDampingRatio",
                                          "angularMass",
                                          "angularStiffness",
                                          "asleep",
                                          "limitAutoOrient",
                                          "centerOfMass",
                                          "childFrame",
                                          "collide",
                                          "collideWithParent",
                                          "collisionGroup",
                                          "contactStiffness",
                                          "contactDampingRatio",
                                          "contactAccelerationSpring",
                                          "contactCombineMode",
                                          "frictionCombineMode",
                                          "color",
                                          "convexConcavity",
                                          "convexDecomposition",
                                          "convexFillMode",
                                          "convexMaxConvexHulls",
                                          "convexProjectHullVertices",
                                          "convexResolution",
                                          "densityCustom",
                                          "destinationTransforms",
                                          "disableGravity",
                                          "displayType",
                                          "drawDrive",
                                          "drawLimit",
                                          "drawScale",
                                          "driveAngularAmountSwing",
                                          "driveAngularAmountTwist",
                                          "driveInterpolation",
                                          "driveLinearAmount",
                                          "driveSlerp",
                                          "driveSpringType",
                                          "fieldCentroids",
                                          "fieldSeed",
                                          "friction",
                                          "ignoreFields",
                                          "ignoreGravity",
                                          "ignoreMass",
                                          "influence",
                                          "hardGeometry",
                                          "hardGeometryMatrix",
                                          "useHardGeometry",
                                          "inputGeometry",
                                          "outputGeometry",
                                          "cookInputGeometry",
                                          "inputGeometryCheckZeroAreaTriangles",
                                          "inputGeometryMatrix",
                                          "inputGeometryQuantisedCount",
                                          "inputMatrix",
                                          "inputType",
                                          "limitDampingRatio",
                                          "limitRange",
                                          "limitStiffness",
                                          "linearDampingRatio",
                                          "linearMotion",
                                          "linearStiffness",
                                          "linearDamping",
                                          "lod",
                                          "lodOperator",
                                          "lodPreset",
                                          "mass",
                                          "maxContactImpulse",
                                          "maxDepenetrationVelocity",
                                          "offsetMatrix",
                                          "originMatrix",
                                          "parentFrame",
                                          "positionIterations",
                                          "recordRotation",
                                          "recordTranslation",
                                          "restMatrix",
                                          "restitution",
                                          "rotatePivot",
                                          "rotatePivotTranslate",
                                          "shapeExtents",
                                          "shapeLength",
                                          "shapeOffset",
                                          "shapeRadius",
                                          "shapeRadiusEnd",
                                          "shapeRadiusEndFromChild",
                                          "shapeRotation",
                                          "shapeType",
                                          "shapeVertexLimit",
                                          "sleepThreshold",
                                          "sourceTransform",
                                          "thickness",
                                          "solverState",
                                          "useTwistSwing",
                                          "capsuleLengthAlongY",
                                          "useLinearAngularStiffness",
                                          "useRootStiffness",
                                          "useSceneScaleForThickness",
                                          "useStrength",
                                          "velocityIterations",
                                          "wakeCounter"};
    EXPECT_EQ(ownProperties("tmSolver.json"), solver);
    EXPECT_EQ(ownProperties("tmMarker.json"), marker);
}

TEST(SchemaFiles, EveryDefinitionIsWellFormed) {
    for (const std::string& file : kArchetypeFiles) {
        const rapidjson::Document document = templateOf(file);
        std::set<std::string> properties;
        for (const std::string& name : members(document["properties"]))
            if (!isMeta(name)) properties.insert(name);
        const auto beyond = kNamesBeyondProperties.find(file);
        for (const auto& member : document["properties"].GetObject()) {
            const std::string name = member.name.GetString();
            if (name == "__order__") {
                for (const std::string& entry : strings(member.value))
                    EXPECT_TRUE(
                        properties.count(entry) ||
                        (beyond != kNamesBeyondProperties.end() && beyond->second.count(entry)))
                        << file << " __order__ names " << entry;
            } else {
                EXPECT_FALSE(isMeta(name)) << file << " " << name;
                checkDefinition(file, name, member.value, properties);
            }
        }
    }
}

TEST(SchemaFiles, PanelsNameTheirProperties) {
    for (const std::string& file : kArchetypeFiles) {
        const rapidjson::Document document = templateOf(file);
        const rapidjson::Value& panels = document["panels"];
        ASSERT_TRUE(panels.IsObject()) << file;
        const auto beyond = kNamesBeyondProperties.find(file);
        std::set<std::string> panelNames;
        for (const std::string& name : members(panels))
            if (!isMeta(name)) panelNames.insert(name);
        for (const auto& panel : panels.GetObject()) {
            const std::string name = panel.name.GetString();
            for (const std::string& entry : strings(panel.value)) {
                const bool known = isMeta(name) ? panelNames.count(entry) > 0
                                                : document["properties"].HasMember(entry.c_str()) ||
                                                      (beyond != kNamesBeyondProperties.end() &&
                                                       beyond->second.count(entry));
                EXPECT_TRUE(known) << file << " panel " << name << " lists " << entry;
            }
        }
    }
}

TEST(SchemaFiles, DefinitionsMatchTheArchetypeTables) {
    struct Row {
        std::string file, property, type, defaultValue;
    };
    // A few telling rows per archetype: type and default as compact JSON ("" when absent).
    const std::vector<Row> rows{
        {"tmSolver.json", "substeps", "Integer", "8"},
        {"tmSolver.json", "gravity", "Linear3", "[0.0,-982.0,0.0]"},
        {"tmSolver.json", "solverType", "Enum", "1"},
        {"tmSolver.json", "airDensity", "Scalar", "0.1"},
        {"tmSolver.json", "drawGhostsPastColor", "Color", "[0.449,0.659,1.0]"},
        {"tmSolver.json", "outputMatrices", "Matrix4", ""},
        {"tmMarker.json", "linearMotion", "Enum", "-1"},
        {"tmMarker.json", "angularMass", "Scalar3", "[-1.0,-1.0,-1.0]"},
        {"tmMarker.json", "limitRange", "Angular3", "[0.0,0.0,0.0]"},
        {"tmMarker.json", "sleepThreshold", "Scalar", "0.000005"},
        {"tmMarker.json", "destinationTransforms", "References", ""},
        {"tmMarker.json", "shapeVertexLimit", "Integer", "256"},
        {"tmGroup.json", "inputType", "Enum", "3"},
        {"tmCharacter.json", "maxTime", "Time", "0.01"},
        {"tmEndEffector.json", "linearStiffnessXYZ", "Scalar3", "[100.0,100.0,100.0]"},
        {"tmPinConstraint.json", "linearDampingRatio", "Scalar", "0.1"},
        {"tmDistanceConstraint.json", "parentMarker", "Integer", "-1"},
        {"tmEnvironment.json", "friction", "Scalar", "0.6"},
        {"tmCluster.json", "outputWeights", "Compound", ""},
        {"tmCluster.json", "hueShift", "Scalar", "30.0"},
        {"tmGlobalTime.json", "currentTime", "Time", ""},
        {"tmAnimationTrack.json", "loopMode", "Enum", "3"},
        {"tmSimulationTrack.json", "instrument", "Entity", "null"},
        {"tmAnimationClip.json", "sampleRate", "Integer", "24"},
        {"tmNote.json", "color", "Color", "[0.5,0.5,0.6]"},
        {"tmInstrument.json", "typeName", "String", R"("")"},
        {"tmCamera.json", "position", "Linear3", "[-0.814,6.89,0.115]"},
        {"tmViewport.json", "width", "Integer", "1920"},
    };
    for (const Row& row : rows) {
        const rapidjson::Document document = templateOf(row.file);
        ASSERT_TRUE(document["properties"].HasMember(row.property.c_str()))
            << row.file << " " << row.property;
        const rapidjson::Value& definition = document["properties"][row.property.c_str()];
        EXPECT_EQ(definition["type"].GetString(), row.type) << row.file << " " << row.property;
        const auto value = definition.FindMember("default");
        EXPECT_EQ(value == definition.MemberEnd() ? "" : compact(value->value), row.defaultValue)
            << row.file << " " << row.property;
    }
}

TEST(SchemaFiles, EnumItemsInTheirOrder) {
    const auto items = [](const std::string& file, const char* property) {
        return compact(templateOf(file)["properties"][property]["items"]);
    };
    EXPECT_EQ(items("tmMarker.json", "shapeType"),
              R"([[0,"Box"],[1,"Sphere"],[2,"Capsule"],[6,"Tapered Capsule"],[4,"Mesh"]])");
    EXPECT_EQ(items("tmMarker.json", "linearMotion"),
              R"([[-1,"Use Group"],[0,"Locked"],[2,"Soft"]])");
    EXPECT_EQ(items("tmAnimationTrack.json", "loopMode"),
              R"([[0,"None"],[1,"Repeat"],[2,"Ping Pong"],[3,"Hold"]])");
    EXPECT_EQ(items("tmSolver.json", "simulateEvery"),
              R"([[1,"Frame"],[2,"2 frames"],[3,"3 frames"],[4,"4 frames"]])");
    EXPECT_EQ(items("tmViewport.json", "environment"), R"([[1,"Gradient"],[2,"Environment Map"]])");
}

TEST(ArchetypeTemplates, BaseSchemaDeclaresTheFiveProperties) {
    const rapidjson::Document base = Tumbra::Resources::getBaseTemplate();
    ASSERT_FALSE(base.HasParseError());
    EXPECT_EQ(compact(base["schema"]), R"("tmArchetypeSchema-1.0")");
    EXPECT_EQ(compact(base["panels"]), R"({"General":[],"__order__":[],"__openByDefault__":[]})");
    EXPECT_EQ(members(base["properties"]), kBaseProperties);
    const rapidjson::Value& properties = base["properties"];
    EXPECT_EQ(compact(properties["enabled"]["affects"]), R"(["startState"])");
    EXPECT_TRUE(properties["enabled"]["promoted"].GetBool());
    EXPECT_EQ(compact(properties["export"]["affects"]), R"(["startState"])");
    EXPECT_EQ(properties["startState"]["default"].GetInt(), -1);
    EXPECT_FALSE(properties["startState"]["writable"].GetBool());
    EXPECT_FALSE(properties["startState"]["storable"].GetBool());
    EXPECT_STREQ(properties["startState"]["disconnectBehaviour"].GetString(), "reset");
    EXPECT_STREQ(properties["tumbraId"]["label"].GetString(), "Unique Tumbra ID");
    for (const std::string& name : kBaseProperties)
        EXPECT_EQ(std::strlen(properties[name.c_str()]["shortName"].GetString()), 4u);
}

TEST(ArchetypeTemplates, MarkerListsBaseThenOrderThenItsOwnProperties) {
    const rapidjson::Document document = templateOf("tmMarker.json");
    std::vector<std::string> expected = kBaseProperties;
    expected.push_back("__order__");
    const std::vector<std::string> own = ownProperties("tmMarker.json");
    expected.insert(expected.end(), own.begin(), own.end());
    EXPECT_EQ(members(document["properties"]), expected);
    EXPECT_EQ(members(document), (std::vector<std::string>{"schema", "panels", "properties"}));
    EXPECT_EQ(compact(document["panels"]["__openByDefault__"]), R"(["Behaviour"])");
}

TEST(ArchetypeTemplates, RedefinedBasePropertiesKeepTheirPlace) {
    const rapidjson::Document group = templateOf("tmCollisionGroup.json");
    EXPECT_EQ(members(group["properties"]),
              (std::vector<std::string>{"tumbraId", "version", "enabled", "export", "startState",
                                        "inputStart", "collisionGroup", "color"}));
    EXPECT_EQ(compact(group["properties"]["enabled"]["affects"]),
              R"(["startState","collisionGroup"])");
    EXPECT_STREQ(group["properties"]["enabled"]["shortName"].GetString(), "enab");

    const rapidjson::Document cluster = templateOf("tmCluster.json");
    EXPECT_EQ(members(cluster["properties"])[4], "startState");
    EXPECT_EQ(compact(cluster["properties"]["startState"]["affects"]),
              R"(["outputMatrix","outputWeights"])");
    EXPECT_EQ(compact(cluster["schema"]), R"("tmArchetypeSchema-1.0")");
}

TEST(ArchetypeTemplates, PieceHoldsTheBasePropertiesAndItsOwnPanel) {
    const rapidjson::Document piece = templateOf("tmPiece.json");
    EXPECT_EQ(members(piece["properties"]), kBaseProperties);
    EXPECT_EQ(compact(piece["panels"]), R"({"General":[]})");
}

TEST(ArchetypeTemplates, TheEnvironmentsIterationsAreLabelledApart) {
    const rapidjson::Document document = templateOf("tmEnvironment.json");
    const rapidjson::Value& properties = document["properties"];
    EXPECT_STREQ(properties["positionIterations"]["label"].GetString(), "Position Iterations");
    EXPECT_STREQ(properties["velocityIterations"]["label"].GetString(), "Velocity Iterations");
}
