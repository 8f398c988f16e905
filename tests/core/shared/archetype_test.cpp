#include <gtest/gtest.h>

#include "core/shared/archetype_component.h"

namespace {

TEST(SharedArchetype, TypeNamesOfSingleBits) {
    struct Case {
        TmArchetype archetype;
        std::string_view name;
    };
    const Case cases[] = {
        {TmArchetype::kSolver, "tmSolver"},
        {TmArchetype::kGroup, "tmGroup"},
        {TmArchetype::kMarker, "tmMarker"},
        {TmArchetype::kEnvironment, "tmEnvironment"},
        {TmArchetype::kCharacter, "tmCharacter"},
        {TmArchetype::kCollisionGroup, "tmCollisionGroup"},
        {TmArchetype::kPinConstraint, "tmPinConstraint"},
        {TmArchetype::kDistanceConstraint, "tmDistanceConstraint"},
        {TmArchetype::kFixedConstraint, "tmFixedConstraint"},
        {TmArchetype::kEndEffector, "tmEndEffector"},
        {TmArchetype::kPiece, "tmPiece"},
        {TmArchetype::kNote, "tmNote"},
        {TmArchetype::kAnimationClip, "tmAnimationClip"},
        {TmArchetype::kSimulationClip, "tmSimulationClip"},
        {TmArchetype::kAnimationTrack, "tmAnimationTrack"},
        {TmArchetype::kSimulationTrack, "tmSimulationTrack"},
        {TmArchetype::kInstrument, "tmInstrument"},
        {TmArchetype::kCluster, "tmCluster"},
        {TmArchetype::kGlobalTime, "tmGlobalTime"},
        {TmArchetype::kCamera, "tmCamera"},
        {TmArchetype::kViewport, "tmViewport"},
        {TmArchetype::kMarker | TmArchetype::kPiece, "tmUnknown"},
        {TmArchetype::kNone, "tmUnknown"},
        {TmArchetype::kAny, "tmUnknown"},
        {static_cast<TmArchetype>(1024), "tmUnknown"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TmArchetypeComponent{c.archetype}.asString(), c.name);
    }
}

TEST(SharedArchetype, MasksAreUnionsOfTheirBits) {
    struct Case {
        TmArchetype mask;
        std::uint32_t value;
    };
    const Case cases[] = {
        {TmArchetype::kSolver | TmArchetype::kViewport, 0x1000001},
        {TmArchetype::kAnyClip, 0x6000},
        {TmArchetype::kAnyTrack, 0x18000},
        {TmArchetype::kRigidBody, 0x804},
        {TmArchetype::kBuffered, 0xbd4},
        {TmArchetype::kSet, 0x1e013},
        {TmArchetype::kAny, 0x7fffffff},
        {TmArchetype::kNone, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<std::uint32_t>(c.mask), c.value);
    }
    EXPECT_TRUE(any(TmArchetype::kRigidBody & TmArchetype::kPiece));
    EXPECT_FALSE(any(TmArchetype::kBuffered & TmArchetype::kCollisionGroup));
}

}  // namespace
