#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "core/components/convex_decomposition_component.h"
#include "core/components/distance_joint_component.h"
#include "core/components/drawable_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/lod_component.h"
#include "core/components/motion.h"
#include "core/components/pin_joint_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"

namespace {

using Tumbra::EnumNames::name;

struct NameCase {
    std::string value;  ///< the enumeration and the value, for the message
    std::string named;
    std::string expected;
};

/// The name of the value `raw` of E against the expected one.
template <typename E>
NameCase of(const char* enumeration, std::underlying_type_t<E> raw, std::string expected) {
    return {std::string(enumeration) + " " + std::to_string(raw), name(E{raw}), expected};
}

TEST(ComponentEnumNames, EveryTableWithItsFallBack) {
    const std::vector<NameCase> cases{
        of<TmSolverType>("solver type", -1, "NoSimulation"),
        of<TmSolverType>("solver type", 0, "PGS"),
        of<TmSolverType>("solver type", 1, "TGS"),
        of<TmSolverType>("solver type", 3, "ODEDantzig"),
        of<TmSolverType>("solver type", 4, "External"),
        of<TmSolverType>("solver type", 5, "Jolt"),
        of<TmSolverType>("solver type", 6, "Unknown"),
        of<TmSolverType>("solver type", -2, "Unknown"),
        of<TmFrameskipMethod>("frame skip", 0, "Pause"),
        of<TmFrameskipMethod>("frame skip", 7, "Ignore"),
        of<TmCollisionDetection>("collision detection", 0, "SAT"),
        of<TmCollisionDetection>("collision detection", 1, "PCM"),
        of<TmCollisionDetection>("collision detection", 5, "PCM"),
        of<TmCacheMethod>("cache", 1, "Static"),
        of<TmCacheMethod>("cache", -1, "Dynamic"),
        of<TmDensityType>("density", 5, "BlackHole"),
        of<TmDensityType>("density", 6, "Custom"),
        of<TmDensityType>("density", 7, "Unknown"),
        of<TmGeometryType>("shape", 6, "TaperedCapsule"),
        of<TmGeometryType>("shape", 7, "Unknown"),
        of<TmConvexDecomposition>("decomposition", 1, "MeshIslands"),
        of<TmConvexDecomposition>("decomposition", 3, "Unknown"),
        of<TmFillMode>("fill", 1, "Surface Only"),
        of<TmFillMode>("fill", 2, "Raycast Fill"),
        of<TmDistanceMethod>("distance", 0, "FromStart"),
        of<TmDistanceMethod>("distance", 4, "Unknown"),
        of<TmLodPreset>("preset", 2, "Level2"),
        of<TmLodPreset>("preset", 3, "Custom"),
        of<TmLodOp>("op", 0, "LessThan"),
        of<TmLodOp>("op", 1, "GreaterThan"),
        of<TmLodOp>("op", 9, "NotEqual"),
        of<TmUserLocation>("location", 2, "Constrained"),
        of<TmUserLocation>("location", 3, "Unknown"),
        of<TmDisplayType>("display", -1, "Off"),
        of<TmDisplayType>("display", 7, "Velocity"),
        of<TmDisplayType>("display", 8, "Contacts"),
        of<TmDisplayType>("display", -5, "Contacts"),
        of<TmDriveSpace>("drive space", 0, "Inherit"),
        of<TmDriveSpace>("drive space", 2, "Absolute"),
        of<TmDriveSpace>("drive space", 3, "Custom"),
        of<TmDriveSpace>("drive space", 9, "Custom"),
        of<TmBehaviour>("behaviour", 0, "Inherit"),
        of<TmBehaviour>("behaviour", 1, "Drive"),
        of<TmBehaviour>("behaviour", 2, "Kinematic"),
        of<TmBehaviour>("behaviour", 3, "Drive"),
        of<TmMotion>("motion", -1, "Inherit"),
        of<TmMotion>("motion", 1, "Limited"),
        of<TmMotion>("motion", 2, "Free"),
        of<TmMotion>("motion", 7, "Free"),
    };
    for (const NameCase& c : cases) EXPECT_EQ(c.named, c.expected) << c.value;
}

TEST(ComponentEnumNames, MotionToStringIsTheMotionsName) {
    for (const TmMotion motion :
         {TmMotion::kInherit, TmMotion::kLocked, TmMotion::kLimited, TmMotion::kFree, TmMotion{7}})
        EXPECT_EQ(MotionToString(motion), name(motion)) << static_cast<int>(motion);
}

}  // namespace
