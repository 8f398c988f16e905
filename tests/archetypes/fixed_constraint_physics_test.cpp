#include <gtest/gtest.h>

#include "core/components/joint_component.h"
#include "core/components/rigid_component.h"
#include "scene/connections/connections.h"
#include "simulation/rigid/rigid_fixture.h"

namespace {

namespace Physics = Tumbra::Physics;

using FixedConstraintPhysics = RigidFixture;

/// A box held out beside a kinematic one, its centre 30 units away: welded
/// by the joint the scene rebuild makes from the constraint's record, it
/// stays where it is (statics: the joint carries its weight and the moment of
/// it); without the constraint it falls.
TEST_F(FixedConstraintPhysics, AFixedConstraintHoldsAMarkerOutBesideAnother) {
    for (const bool welded : {true, false}) {
        SCOPED_TRACE(welded ? "welded" : "not welded");
        solver = make(TmArchetype::kSolver, "rSolver");
        const entity anchor = boxMarker("anchor", at(Vector3d(0)), Vector3d(10));
        TmRegistry.get<TmRigidComponent>(anchor).kinematic = true;
        const entity arm = boxMarker("arm", at(Vector3d(30, 0, 0)), Vector3d(10));
        if (welded) {
            const entity constraint = make(TmArchetype::kFixedConstraint, "weld");
            ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(constraint, solver));
            ASSERT_EQ(TmStatus::kSuccess,
                      Tumbra::Scene::connect(anchor, "parentMarker", constraint, "parentMarker"));
            ASSERT_EQ(TmStatus::kSuccess,
                      Tumbra::Scene::connect(arm, "parentMarker", constraint, "childMarker"));
            TmRegistry.get<TmJointComponent>(constraint).broken = true;
            ASSERT_EQ(host.getInteger(constraint, "startState"), 0);
            const TmJointComponent& record = TmRegistry.get<TmJointComponent>(constraint);
            EXPECT_EQ(record.parent, anchor);
            EXPECT_EQ(record.child, arm);
            EXPECT_FALSE(record.broken);
        }
        reset();
        step(480);
        const btTransform pose = body(arm).pose();
        if (welded) {
            EXPECT_NEAR(pose.getOrigin().x(), 30.0, 0.5);
            EXPECT_NEAR(pose.getOrigin().y(), 0.0, 0.5);
            EXPECT_LT(pose.getRotation().getAngle(), 0.01);
        } else {
            EXPECT_LT(pose.getOrigin().y(), -500.0);
        }
    }
}

}  // namespace
