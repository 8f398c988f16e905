#include <gtest/gtest.h>

#include <vector>

#include "core/components/contact_point_info.h"
#include "core/components/distance_joint_component.h"
#include "core/components/field_component.h"
#include "core/components/masked_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/context/context_state.h"
#include "core/context/live_manipulator.h"
#include "core/context/manipulator_state.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/joints/d6_joint.h"
#include "simulation/bullet/joints/distance_joint.h"
#include "simulation/bullet/stepping/frame_inputs.h"
#include "simulation/simulation_test_util.h"
#include "simulation/stepping/stepping_fixture.h"

namespace {

namespace Physics = Tumbra::Physics;
namespace PhysXSystem = Tumbra::PhysXSystem;

class FrameInputs : public SteppingFixture {
protected:
    Tumbra::TmAnimationSample& animation() const {
        return TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver).samples[0];
    }
};

TEST_F(FrameInputs, FieldsPushInTheFirstSubstepOnlyUnlessPerSubstep) {
    const entity ball = link("ball", Vector3d(0), Vector3d(1));
    inputs(ball).linearDamping = inputs(ball).angularDamping = 0.0f;
    TmRegistry.get<TmSolverComponent>(solver).gravity = Vector3d(0.0);
    start();
    const double h = static_cast<double>(1.0f / 24.0f) / 8.0;
    const double mass = body(ball).mass();
    TmFieldComponent field;
    field.active = true;
    field.centroids = TmFieldCentroids::
        kCenterOfMass;  // at the centre of mass, by the solver's force mode (a force)
    field.points = {{Vector3d(0.0), Vector3d(3, 0, 0)}};
    animation().fields[ball] = field;
    for (const bool perSubstep : {false, true}) {
        SCOPED_TRACE(perSubstep ? "per substep" : "once per frame");
        TmRegistry.get<TmSolverComponent>(solver).forcePerSubstep = perSubstep;
        body(ball).rigid().setLinearVelocity(btVector3(0, 0, 0));
        PhysXSystem::simulate(solver, 1);
        const double pushes = perSubstep ? 8.0 : 1.0;
        EXPECT_NEAR(body(ball).rigid().getLinearVelocity().x(), pushes * 3.0 * h / mass, 1e-9);
    }
}

TEST_F(FrameInputs, DistanceJointsAndInfluencesFollowTheSample) {
    const entity tip = hangingTip();
    start();
    Body& root = body(markers[0]);
    TmDistanceJointSettings settings;
    settings.joint.frameA = root.rigid().getCenterOfMassTransform();
    auto made = std::make_shared<Joint>(
        tip, std::make_unique<Tumbra::Joints::DistanceJoint>(nullptr, body(tip).rigid(), settings),
        nullptr, &body(tip));
    scene().add(*made);
    TmRegistry.emplace_or_replace<Physics::DistanceJointSlot>(tip,
                                                              Physics::DistanceJointSlot(made));
    const auto& distance = static_cast<const Tumbra::Joints::DistanceJoint&>(made->constraint());

    TmDistanceJointComponent minimum;
    minimum.method = TmDistanceMethod::kMinimum;
    minimum.stiffness = 0.0f;
    minimum.minimum = 3.0f;
    animation().distanceJoints[tip] = minimum;
    animation().jointAnimations[tip].influence = 0.25f;
    PhysXSystem::updateJoints(solver, animation());
    EXPECT_FALSE(distance.range().minimumEnabled);
    EXPECT_FALSE(distance.range().maximumEnabled);
    EXPECT_TRUE(distance.range().springEnabled);
    EXPECT_EQ(distance.range().minimum, 3.0) << "method 1 takes its minimum";
    const auto& d6 = TmRegistry.get<Physics::D6JointSlot>(tip)->constraint();
    const TmJointMassScales& scales = d6.jointSettings().massScales;
    EXPECT_DOUBLE_EQ(scales.inverseMassA, 1.5);
    EXPECT_DOUBLE_EQ(scales.inverseInertiaA, 1.5);
    EXPECT_DOUBLE_EQ(scales.inverseMassB, 0.5);
    EXPECT_DOUBLE_EQ(scales.inverseInertiaB, 0.5);

    animation().jointAnimations[tip].influence = 0.5f;  // leaves them
    PhysXSystem::updateJoints(solver, animation());
    EXPECT_DOUBLE_EQ(d6.jointSettings().massScales.inverseMassB, 0.5);
}

TEST_F(FrameInputs, JointForcesBecomeContactsOnlyWhenContactsAreDrawnAndStayForOtherSolvers) {
    const entity tip = hangingTip();
    TmRegistry.get<TmSolverComponent>(solver).gravity = {0.0, -982.0, 0.0};
    TmRegistry.emplace_or_replace<std::vector<TmContactPointInfo>>(tip);
    start();
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn" : "not drawn");
        TmRegistry.get<TmSolverDrawableComponent>(solver).drawContacts = drawn;
        PhysXSystem::simulate(solver, 1);
        const auto& contacts = TmRegistry.get<std::vector<TmContactPointInfo>>(tip);
        ASSERT_EQ(contacts.size(), drawn ? 1u : 0u);
        if (!drawn) continue;
        const TmContactPointInfo& force = contacts[0];
        EXPECT_EQ(force.flags, TmContactPointInfo::kConstraintForce);
        EXPECT_GT(force.normal.y, 0.9) << "the joint holds the tip up";
        EXPECT_LT(force.impulse.y, 0.0) << "minus the force times the substep";
        EXPECT_TRUE(Tumbra::Testing::near(
            force.position, Physics::toTm(body(tip).rigid().getCenterOfMassPosition()), 1e-9));
    }
    // Another solver's frame leaves this one's contacts as its own step left them.
    const entity other = make(TmArchetype::kSolver, "other");
    PhysXSystem::reset(other);
    PhysXSystem::simulate(other, 1);
    EXPECT_EQ(TmRegistry.get<std::vector<TmContactPointInfo>>(tip).size(), 1u);
}

TEST_F(FrameInputs, LiveModeHoldsMaskedBodiesAndRestoresAtRest) {
    const entity free = link("free", Vector3d(0), Vector3d(1));
    const entity masked = link("masked", Vector3d(5, 0, 0), Vector3d(1));
    TmRegistry.emplace<TmMaskedComponent>(masked);
    inputs(free);
    inputs(masked);
    start();
    body(free).rigid().setLinearVelocity(btVector3(1, 2, 3));
    PhysXSystem::fetch(solver, 1);

    auto& manipulator = TmGlobals->get<TmManipulator>();
    manipulator.active = true;
    manipulator.mode = TmMode::kLiveMode;
    PhysXSystem::updateLiveMode(solver, animation());
    EXPECT_TRUE(body(masked).isKinematic());
    EXPECT_FALSE(body(free).isKinematic());
    const auto& live = TmGlobals->get<TmLiveManipulator>();
    EXPECT_DOUBLE_EQ(body(free).linearDamping(), live.linearDamping * live.airDensity);
    EXPECT_DOUBLE_EQ(body(free).angularDamping(), live.airDensity * live.angularDamping * 0.5);
    EXPECT_EQ(scene().world().getGravity(), btVector3(0, 0, 0));

    PhysXSystem::restore(solver, 1);
    EXPECT_EQ(body(free).rigid().getLinearVelocity(), btVector3(0, 0, 0)) << "no velocity";
}

}  // namespace
