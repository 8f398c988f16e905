#include <gtest/gtest.h>

#include "core/api/host.h"
#include "core/api/lifecycle.h"
#include "core/api/scene.h"

// A value written to a property reaches the property it is connected to on
// another entity: the read of the destination returns it.

namespace {

using Tumbra::ecs::entity;

TEST(ConnectedValues, AMarkerInputConnectedToAnotherReadsItsValueAfterTheNextFrame) {
    ASSERT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kSuccess);
    const entity solver = TmSceneCreate(TmArchetype::kSolver, "rig", Tumbra::ecs::null);
    const entity first = TmSceneCreate(TmArchetype::kMarker, "first", Tumbra::ecs::null);
    const entity second = TmSceneCreate(TmArchetype::kMarker, "second", Tumbra::ecs::null);
    for (const entity marker : {first, second})
        ASSERT_EQ(TmSceneAssign(marker, solver), TmStatus::kSuccess);
    ASSERT_EQ(TmSceneConnect(first, "mass", second, "mass"), TmStatus::kSuccess);

    Tumbra::Host::Interface& host = *TmGetHostInterface();
    for (const double mass : {4.5, 7.0}) {
        ASSERT_EQ(host.setScalar(first, "mass", mass, false), TmStatus::kSuccess);
        ASSERT_EQ(TmMainNextFrame(), TmStatus::kSuccess);
        EXPECT_EQ(host.getScalar(second, "mass"), mass);
        EXPECT_EQ(host.getScalar(first, "mass"), mass);
    }
    EXPECT_EQ(TmDestroy(), TmStatus::kSuccess);
}

}  // namespace
