#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scene/serialise/enum_names.h"

namespace {

using namespace Tumbra::Serialise;

struct NameCase {
    const char* (*name)(std::int16_t);
    std::int16_t value;
    std::string expected;
};

TEST(SerialiseEnumNames, EveryTableWithItsFallBack) {
    const std::vector<NameCase> cases{
        {solverTypeName, -1, "NoSimulation"},
        {solverTypeName, 0, "PGS"},
        {solverTypeName, 1, "TGS"},
        {solverTypeName, 3, "ODEDantzig"},
        {solverTypeName, 5, "Jolt"},
        {solverTypeName, 6, "Unknown"},
        {solverTypeName, -2, "Unknown"},
        {frameskipMethodName, 0, "Pause"},
        {frameskipMethodName, 7, "Ignore"},
        {collisionDetectionName, 0, "SAT"},
        {collisionDetectionName, 1, "PCM"},
        {cacheMethodName, 1, "Static"},
        {cacheMethodName, -1, "Dynamic"},
        {densityTypeName, 5, "BlackHole"},
        {densityTypeName, 6, "Custom"},
        {densityTypeName, 7, "Unknown"},
        {shapeTypeName, 6, "TaperedCapsule"},
        {shapeTypeName, 7, "Unknown"},
        {convexDecompositionName, 1, "MeshIslands"},
        {convexDecompositionName, 3, "Unknown"},
        {fillModeName, 1, "Surface Only"},
        {fillModeName, 2, "Raycast Fill"},
        {distanceMethodName, 0, "FromStart"},
        {distanceMethodName, 4, "Unknown"},
        {lodPresetName, 2, "Level2"},
        {lodPresetName, 3, "Custom"},
        {lodOpName, 0, "LessThan"},
        {lodOpName, 1, "GreaterThan"},
        {lodOpName, 9, "NotEqual"},
        {userLocationName, 2, "Constrained"},
        {userLocationName, 3, "Unknown"},
        {displayTypeName, -1, "Off"},
        {displayTypeName, 7, "Velocity"},
        {displayTypeName, 8, "Contacts"},
        {displayTypeName, -5, "Contacts"},
        {markerDriveSpaceName, 0, "Inherit"},
        {markerDriveSpaceName, 2, "Absolute"},
        {markerDriveSpaceName, 3, "Custom"},
        {groupDriveSpaceName, 0, "Custom"},
        {groupDriveSpaceName, 1, "Relative"},
        {groupDriveSpaceName, 9, "Custom"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(c.name(c.value), c.expected) << c.value;
    // The further backend has a name of its own.
    for (std::int16_t other : {-1, 0, 1, 2, 3, 5, 6})
        EXPECT_STRNE(solverTypeName(4), solverTypeName(other));
}

TEST(SerialiseEnumNames, BehavioursAndMotions) {
    EXPECT_STREQ(inputTypeName(TmBehaviour::kInherit), "Inherit");
    EXPECT_STREQ(inputTypeName(TmBehaviour::kKinematic), "Kinematic");
    EXPECT_STREQ(inputTypeName(TmBehaviour::kDynamic), "Drive");
    EXPECT_STREQ(inputTypeName(TmBehaviour{1}), "Drive");
    EXPECT_EQ(MotionToString(TmMotion::kInherit), "Inherit");
    EXPECT_EQ(MotionToString(TmMotion::kLocked), "Locked");
    EXPECT_EQ(MotionToString(TmMotion::kLimited), "Limited");
    EXPECT_EQ(MotionToString(TmMotion::kFree), "Free");
    EXPECT_EQ(MotionToString(TmMotion{7}), "Free");
}

}  // namespace
