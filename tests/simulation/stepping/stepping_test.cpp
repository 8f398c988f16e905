#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "core/components/drive_component.h"
#include "core/components/note_event_lists.h"
#include "core/components/oriented_joint_component.h"
#include "core/components/solver_ui_component.h"
#include "core/context/emplace_each.h"
#include "core/context/manipulator_state.h"
#include "core/events/events.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/joints/d6_joint.h"
#include "simulation/bullet/stepping/frame_inputs.h"
#include "simulation/stepping/stepping_fixture.h"

namespace {

namespace Physics = Tumbra::Physics;
namespace PhysXSystem = Tumbra::PhysXSystem;

using Stepping = SteppingFixture;

/// The substep length of a frame of the solver's settings, as it is stepped.
double substepOf(const TmSolverComponent& settings, const TmTimeComponent& time) {
    const double dt =
        static_cast<double>(settings.timeMultiplier) * time.frameDuration / settings.substeps;
    return static_cast<float>(dt);
}

/// The tip's joint, as the scene built it.
const Tumbra::Joints::D6Joint& d6JointOf(Tumbra::ecs::entity tip) {
    return dynamic_cast<const Tumbra::Joints::D6Joint&>(
        TmRegistry.get<Physics::D6JointSlot>(tip)->constraint());
}

/// Whether the joint's drive target is `expected`: its origin within 1e-9,
/// each row of its basis within `basisTolerance`.
void expectDriveTarget(const Tumbra::Joints::D6Joint& joint, const btTransform& expected,
                       double basisTolerance) {
    const btTransform& target = joint.driveTarget();
    EXPECT_LT((target.getOrigin() - expected.getOrigin()).length(), 1e-9);
    for (int row = 0; row < 3; ++row)
        EXPECT_LT((target.getBasis()[row] - expected.getBasis()[row]).length(), basisTolerance);
}

TEST_F(Stepping, AFallingBodyFollowsGravityStepByStep) {
    const entity ball = link("ball", Vector3d(0), Vector3d(1));
    inputs(ball) = TmRigidComponent{};
    inputs(ball).linearDamping = inputs(ball).angularDamping = 0.0f;
    start();
    const auto& settings = TmRegistry.get<TmSolverComponent>(solver);
    const double g = -settings.gravity.y;
    const double h = substepOf(settings, TmRegistry.get<TmTimeComponent>(solver));
    for (int frame = 1; frame <= 24; ++frame) {
        run(frame, frame);
        SCOPED_TRACE("frame " + std::to_string(frame));
        const double k = 8.0 * frame;  // substeps so far
        const double t = k * h;
        const Tumbra::TmTransformComponent& sample = recorded(frame).transforms.at(ball);
        // Each substep adds g h to the speed, then moves by the new speed:
        // y = -g h² k (k + 1) / 2, within g t h / 2 of the curve -g t² / 2.
        EXPECT_NEAR(sample.matrix[3].y, -g * h * h * k * (k + 1.0) / 2.0, 1e-9 * g * t * t);
        EXPECT_NEAR(sample.matrix[3].y, -g * t * t / 2.0, g * t * h / 2.0 + 1e-9);
        EXPECT_NEAR(sample.linearVelocity.y, -g * t, 1e-9 * g * t);
        EXPECT_EQ(sample.matrix[3].x, 0.0);
    }
}

std::vector<TmInstrumentEvent> gHeard;
void hear(TmInstrumentEvent& event) {
    gHeard.push_back(event);
}

TEST_F(Stepping, InstrumentsHearTheirValueChangesOncePerSubstep) {
    const entity instrument = make(TmArchetype::kInstrument, "instrument");
    ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(instrument, solver));
    TmInstrumentEvent change;
    change.time = 10.0;
    Tumbra::emplaceMissing<TmInstrumentEvents>(instrument).valueChanges = {change};
    TmOn<TmInstrumentEvent>().connect<&hear>();
    gHeard.clear();
    start();
    PhysXSystem::simulate(solver, 1);
    TmOn<TmInstrumentEvent>().disconnect<&hear>();

    ASSERT_EQ(gHeard.size(), 8u);
    const double h = 1.0 / 192.0;
    for (int i = 1; i <= 8; ++i) {
        const TmInstrumentEvent& heard = gHeard[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE("substep " + std::to_string(i));
        EXPECT_DOUBLE_EQ(heard.time, 9.0 + 0.125 * i) << "t - 0.875, t - 0.75, ..., t";
        EXPECT_EQ(heard.substep, i);
        EXPECT_NEAR(heard.dt, h, 1e-9);
        EXPECT_EQ(heard.scene, solver);
    }
}

/// Each substep's handler: whether the tip's joint aims at the frame's
/// target as it hears its value change, then aims it elsewhere.
struct Retargeting {
    Tumbra::Joints::D6Joint* joint = nullptr;
    btTransform frameTarget;
    std::vector<bool> aimedAtFrameTarget;
    void hear(TmInstrumentEvent&) {
        aimedAtFrameTarget.push_back(joint->driveTarget() == frameTarget);
        btTransform elsewhere = frameTarget;
        elsewhere.getOrigin() += btVector3(0.0, 3.0, 0.0);
        joint->setDriveTarget(elsewhere);
    }
};

// A drive's settings are the same in every substep of a frame; what a value
// change's handler did to the joint is undone before the next substep.
TEST_F(Stepping, AHandlersChangeToADriveLastsOneSubstep) {
    const entity tip = hangingTip();
    start();
    TmDriveComponent drive;
    drive.target = at(Vector3d(0, 1, 0));
    TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver).samples[0].drives[tip] = drive;
    PhysXSystem::simulate(solver, 1);
    Retargeting handler{
        &const_cast<Tumbra::Joints::D6Joint&>(d6JointOf(tip)), d6JointOf(tip).driveTarget(), {}};

    const entity instrument = make(TmArchetype::kInstrument, "instrument");
    ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(instrument, solver));
    Tumbra::emplaceMissing<TmInstrumentEvents>(instrument).valueChanges = {TmInstrumentEvent{}};
    TmOn<TmInstrumentEvent>().connect<&Retargeting::hear>(handler);
    PhysXSystem::simulate(solver, 2);
    TmOn<TmInstrumentEvent>().disconnect<&Retargeting::hear>(handler);
    EXPECT_EQ(handler.aimedAtFrameTarget, std::vector<bool>(8, true));
}

TEST_F(Stepping, ContactStiffnessMakesSoftHardOrNoContacts) {
    const entity ball = link("ball", Vector3d(0), Vector3d(1));
    TmRegistry.get<TmSolverUIComponent>(solver).contactStiffness = 10000.0f;
    start();
    const Body& b = body(ball);
    struct Case {
        float stiffness;
        double springStiffness;  ///< 0: a hard contact
        bool collides;
    };
    for (const Case& c : {Case{2.0f, 20000.0, true}, Case{0.0f, 0.0, false}, Case{-1.0f, 0.0, true},
                          Case{2.0f, 20000.0, true}}) {
        SCOPED_TRACE("contactStiffness " + std::to_string(c.stiffness));
        inputs(ball).contactStiffness = c.stiffness;
        inputs(ball).contactAccelerationSpring = false;
        PhysXSystem::simulate(solver, 1);
        const bool soft =
            b.rigid().getCollisionFlags() & btCollisionObject::CF_HAS_CONTACT_STIFFNESS_DAMPING;
        EXPECT_EQ(soft, c.springStiffness > 0.0);
        if (soft) {
            EXPECT_DOUBLE_EQ(b.rigid().getContactStiffness(), c.springStiffness);
        }
        EXPECT_EQ((b.shapes().record(0).simulationFilter.word3 & Physics::kCollideBit) != 0,
                  c.collides);
    }
}

TEST_F(Stepping, DrivesMapTheirRecordOntoTheJoint) {
    const entity tip = hangingTip();
    start();
    auto& joint = dynamic_cast<Tumbra::Joints::D6Joint&>(
        TmRegistry.get<Physics::D6JointSlot>(tip)->constraint());
    auto& drives = TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver).samples[0].drives;

    TmDriveComponent force;  // acceleration off: linear values times 10000
    force.acceleration = false;
    force.linearStiffness = 2.0f;
    force.linearDamping = 3.0f;
    force.linearAmount = {1.0f, 0.5f, 0.0f};
    force.angularStiffness = 5.0f;
    force.angularAmountTwist = 0.5f;
    force.angularAmountSwing = 2.0f;
    force.maxAngularForce = 7.0f;
    force.target = at(Vector3d(0, 1, 0));
    drives[tip] = force;
    PhysXSystem::simulate(solver, 1);
    EXPECT_DOUBLE_EQ(joint.drive(TmD6Drive::kX).stiffness, 20000.0);
    EXPECT_DOUBLE_EQ(joint.drive(TmD6Drive::kY).damping, 15000.0);
    EXPECT_FALSE(joint.drive(TmD6Drive::kZ).isActive());
    EXPECT_FALSE(joint.drive(TmD6Drive::kX).acceleration);
    EXPECT_EQ(joint.drive(TmD6Drive::kX).forceLimit, FLT_MAX) << "negative: unlimited";
    EXPECT_DOUBLE_EQ(joint.drive(TmD6Drive::kTwist).stiffness, 2.5);
    EXPECT_TRUE(joint.drive(TmD6Drive::kTwist).acceleration) << "angular drives always are";
    EXPECT_DOUBLE_EQ(joint.drive(TmD6Drive::kSwing).stiffness, 10.0);
    EXPECT_DOUBLE_EQ(joint.drive(TmD6Drive::kSlerp).stiffness, 10.0) << "slerp off: the swing's";
    EXPECT_DOUBLE_EQ(joint.drive(TmD6Drive::kSwing).forceLimit, 7.0);
    const btTransform target = joint.driveTarget();
    EXPECT_GT(target.getOrigin().y(), 0.5) << "the target, in the joint frames";

    TmDriveComponent zeros = force;  // sets the drives, keeps the target
    zeros.linearStiffness = zeros.linearDamping = zeros.angularStiffness = zeros.angularDamping =
        0.0f;
    zeros.target = at(Vector3d(0, -5, 0));
    drives[tip] = zeros;
    PhysXSystem::simulate(solver, 2);
    EXPECT_FALSE(joint.drive(TmD6Drive::kX).isActive());
    EXPECT_EQ(joint.driveTarget().getOrigin(), target.getOrigin());

    TmDriveComponent slerp = force;
    slerp.slerp = true;
    drives[tip] = slerp;
    PhysXSystem::simulate(solver, 3);
    EXPECT_DOUBLE_EQ(joint.drive(TmD6Drive::kSlerp).stiffness, 2.5) << "slerp on: the twist's";
}

// The target in the parent's frame: with the parent's transform inverted and
// the translations in physics units (the solver's sceneScale).
TEST_F(Stepping, WorldspaceDrivesAimRelativeToTheParentsTransform) {
    const entity tip = hangingTip();
    start();
    const double scale = 0.5;
    TmRegistry.get<TmSolverComponent>(solver).sceneScale = float(scale);
    const Tumbra::Joints::D6Joint& joint = d6JointOf(tip);
    const auto& frames = TmRegistry.get<Tumbra::_OrientedJointComponent>(tip);
    auto& sample = TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver).samples[0];
    TmDriveComponent drive;
    drive.worldspace = true;
    drive.target = at(Vector3d(3, -1, 2));
    Tumbra::Math::preRotate(drive.target, TmEulerRotation{0.2, 0.4, -0.3});
    sample.drives[tip] = drive;

    const auto physical = [&](Matrix4d m) { return Tumbra::Math::toPhysicalScale(m, scale); };
    Matrix4d parent = at(Vector3d(1, 4, -2));
    Tumbra::Math::preRotate(parent, TmEulerRotation{-0.5, 0.1, 0.9});
    sample.transforms[markers[0]].matrix = parent;
    PhysXSystem::simulate(solver, 1);
    const btTransform expected =
        Physics::toBt(frames.parentFrameInverse * physical(glm::inverse(parent)) *
                      physical(drive.target) * frames.childFrame);
    expectDriveTarget(joint, expected, 1e-12);
}

// A parent's world matrix or a target with a scale (animated ones, say) is
// taken as its rotation and translation: the bodies have no scale.
TEST_F(Stepping, AWorldspaceDriveUnderAScaledParentAimsAtItsRigidPart) {
    const entity tip = hangingTip();
    start();
    const Tumbra::Joints::D6Joint& joint = d6JointOf(tip);
    const auto& frames = TmRegistry.get<Tumbra::_OrientedJointComponent>(tip);
    auto& sample = TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver).samples[0];
    TmDriveComponent drive;
    drive.worldspace = true;
    const Matrix4d aim = at(Vector3d(3, -1, 2));
    drive.target = aim;
    Tumbra::Math::preScale(drive.target, Vector3d(0.5));
    sample.drives[tip] = drive;

    Matrix4d rigid = at(Vector3d(1, 4, -2));
    Tumbra::Math::preRotate(rigid, TmEulerRotation{-0.5, 0.1, 0.9});
    Matrix4d scaled = rigid;
    Tumbra::Math::preScale(scaled, Vector3d(2.0, 0.5, 3.0));
    sample.transforms[markers[0]].matrix = scaled;
    ASSERT_NO_THROW(PhysXSystem::simulate(solver, 1));
    const btTransform expected =
        Physics::toBt(frames.parentFrameInverse * glm::inverse(rigid) * aim * frames.childFrame);
    expectDriveTarget(joint, expected, 1e-9);
}

// A kinematic body's animated matrix with a scale (and shear) is taken as
// its rotation and translation: the body reaches that pose, unsheared.
TEST_F(Stepping, AKinematicMarkerUnderAScaledMatrixMovesToItsRigidPart) {
    const entity marker = link("marker", Vector3d(0), Vector3d(2));
    inputs(marker).kinematic = true;
    TmRegistry.get<TmSolverComponent>(solver).sceneScale = 2.0f;
    start();
    Matrix4d rigid = at(Vector3d(1, 4, -2));
    Tumbra::Math::preRotate(rigid, TmEulerRotation{-0.5, 0.1, 0.9});
    Matrix4d scaled = rigid;
    Tumbra::Math::preScale(scaled, Vector3d(2.0, 0.5, 3.0));
    scaled[1] += 0.3 * scaled[0];  // a shear too
    auto& sample = TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver).samples[0];
    sample.transforms[marker].matrix = scaled;
    ASSERT_NO_THROW(PhysXSystem::simulate(solver, 1));
    const btTransform pose = body(marker).pose();
    EXPECT_LT((pose.getOrigin() - btVector3(2, 8, -4)).length(), 1e-9) << "times the scene scale";
    const btMatrix3x3 expected = Physics::toBt(Tumbra::Math::descaleMatrix(scaled)).getBasis();
    const btMatrix3x3 product = pose.getBasis() * pose.getBasis().transpose();
    for (int row = 0; row < 3; ++row) {
        EXPECT_LT((pose.getBasis()[row] - expected[row]).length(), 1e-9);
        EXPECT_LT((product[row] - btMatrix3x3::getIdentity()[row]).length(), 1e-9) << "a rotation";
    }
}

// Settings the joint refuses never reach it: a NaN, negative or overflowing
// product gives a drive the joint takes, a zero force limit a drive of no
// force, and Live Mode's zeroed drives are taken as well.
TEST_F(Stepping, DrivesGiveTheJointOnlySettingsItTakes) {
    const entity tip = hangingTip();
    start();
    auto& joint = dynamic_cast<Tumbra::Joints::D6Joint&>(
        TmRegistry.get<Physics::D6JointSlot>(tip)->constraint());
    auto& drives = TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver).samples[0].drives;

    TmDriveComponent hostile;
    hostile.acceleration = false;
    hostile.linearStiffness = FLT_MAX;  // times 10000 overflows a float
    hostile.linearDamping = std::nanf("");
    hostile.angularStiffness = 5.0f;
    hostile.angularAmountTwist = -1.0f;
    hostile.maxLinearForce = 0.0f;
    hostile.target = at(Vector3d(0, 1, 0));
    drives[tip] = hostile;
    ASSERT_NO_THROW(PhysXSystem::simulate(solver, 1));
    EXPECT_EQ(joint.drive(TmD6Drive::kX).stiffness, FLT_MAX);
    EXPECT_EQ(joint.drive(TmD6Drive::kX).damping, 0.0);
    EXPECT_EQ(joint.drive(TmD6Drive::kX).forceLimit, FLT_MIN) << "no force";
    EXPECT_EQ(joint.drive(TmD6Drive::kTwist).stiffness, 0.0) << "a negative amount: none";

    auto& manipulator = TmGlobals->get<TmManipulator>();
    manipulator.active = true;
    manipulator.mode = TmMode::kLiveMode;
    ASSERT_NO_THROW(PhysXSystem::updateLiveMode(
        solver, TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver).samples[0]));
    EXPECT_FALSE(joint.drive(TmD6Drive::kSwing).isActive());
}

}  // namespace
