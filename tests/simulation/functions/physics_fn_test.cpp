#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "core/components/frozen_component.h"
#include "core/components/joint_component.h"
#include "core/components/masked_component.h"
#include "core/components/note_event_lists.h"
#include "core/context/emplace_each.h"
#include "core/context/live_manipulator.h"
#include "core/context/manipulator_state.h"
#include "core/events/events.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/joint.h"
#include "simulation/bullet/joints/d6_joint.h"
#include "simulation/functions/physics_fn.h"
#include "simulation/simulation_test_util.h"
#include "simulation/stepping/stepping_fixture.h"

namespace {

namespace Physics = Tumbra::Physics;
using Tumbra::Testing::near;

/// Every element within the tolerance.
::testing::AssertionResult near(const Tumbra::Math::Matrix4d& a, const Tumbra::Math::Matrix4d& b,
                                double tolerance) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::abs(a[c][r] - b[c][r]) > tolerance)
                return ::testing::AssertionFailure()
                       << "column " << c << " row " << r << ": " << a[c][r] << " vs " << b[c][r];
    return ::testing::AssertionSuccess();
}

class PhysicsFunctions : public SteppingFixture {
protected:
    /// A root held kinematic and a tip joined to it by the marker joint the
    /// builders make; the scene built.
    void buildRootAndTip() {
        root = link("root", Vector3d(0), Vector3d(1));
        tip = link("tip", Vector3d(3, 0, 0), Vector3d(1));
        TmRegistry.get<TmJointComponent>(tip) = TmJointComponent{.parent = root, .child = tip};
        inputs(root).kinematic = true;
        inputs(tip);
        start();
    }

    TmPhysicsFn physics() const { return TmPhysicsFn(solver); }

    /// The constraint of the joint made last.
    const Tumbra::Joints::D6Joint& lastMade() const {
        return static_cast<const Tumbra::Joints::D6Joint&>(
            scene().keptJoints().back()->constraint());
    }

    entity root{};
    entity tip{};
};

TEST_F(PhysicsFunctions, AMadeJointStartsDisabledAndFreeAndIsListedAlone) {
    buildRootAndTip();
    const Matrix4d parentFrame = at(Vector3d(1, 0, 0));
    const Matrix4d childFrame = at(Vector3d(-2, 0, 0));
    const TmPhysicsJointFn joint = physics().createJoint(tip, childFrame, root, parentFrame);
    ASSERT_TRUE(joint.isValid());
    EXPECT_FALSE(joint.isEnabled()) << "disabled until enabled";
    EXPECT_EQ(joint.setEnabled(true), TmStatus::kSuccess);
    EXPECT_TRUE(joint.isEnabled());
    EXPECT_EQ(joint.getParent().getEntity(), root);
    EXPECT_EQ(joint.getChild().getEntity(), tip);
    EXPECT_TRUE(near(joint.getParentFrame(), parentFrame, 1e-12));
    EXPECT_TRUE(near(joint.getChildFrame(), childFrame, 1e-12));
    const auto settings = lastMade().settings();
    for (const TmJointMotion motion : settings.motions) EXPECT_EQ(motion, TmJointMotion::kFree);
    EXPECT_TRUE(settings.joint.collisionEnabled);

    const TmPhysicsJointFn toWorld =
        physics().createJoint(tip, childFrame, Tumbra::ecs::null, parentFrame);
    ASSERT_TRUE(toWorld.isValid());
    EXPECT_FALSE(toWorld.getParent().isValid()) << "the world is no link";
    EXPECT_EQ(toWorld.getParent().getEntity(), Tumbra::ecs::entity{Tumbra::ecs::null});
    EXPECT_TRUE(near(toWorld.getParentFrame(), parentFrame, 1e-12)) << "a world frame";

    // The tip's own marker joint is not listed.
    const std::vector<TmPhysicsJointFn> listed = physics().getJoints();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].getParent().getEntity(), root);
    EXPECT_FALSE(listed[1].getParent().isValid());
    EXPECT_FALSE(physics().createJoint(solver, childFrame, root, parentFrame).isValid())
        << "a child without a body";
}

TEST_F(PhysicsFunctions, DrivesAreSetAndReadByTheirTable) {
    buildRootAndTip();
    struct Case {
        TmPhysicsDrive::Enum which;
        std::vector<TmD6Drive> set;
        TmD6Drive read;
    };
    using D = TmD6Drive;
    const std::vector<Case> cases = {
        {TmPhysicsDrive::kAll, {D::kX, D::kY, D::kZ, D::kTwist, D::kSwing, D::kSlerp}, D::kX},
        {TmPhysicsDrive::kX, {D::kX}, D::kX},
        {TmPhysicsDrive::kY, {D::kY}, D::kY},
        {TmPhysicsDrive::kZ, {D::kZ}, D::kZ},
        {TmPhysicsDrive::kXYZ, {D::kX, D::kY, D::kZ}, D::kX},
        {TmPhysicsDrive::kSLERP, {D::kTwist, D::kSwing, D::kSlerp}, D::kX},
        {static_cast<TmPhysicsDrive::Enum>(9), {D::kX}, D::kX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("which " + std::to_string(c.which));
        const TmPhysicsJointFn joint =
            physics().createJoint(tip, Matrix4d(1.0), root, Matrix4d(1.0));
        const Tumbra::Joints::D6Joint& made = lastMade();
        ASSERT_EQ(joint.setDrive(TmPhysicsDrive(100.0, 20.0), c.which), TmStatus::kSuccess);
        for (int d = 0; d < 6; ++d) {
            const TmJointDrive& drive = made.drive(static_cast<TmD6Drive>(d));
            const bool isSet =
                std::find(c.set.begin(), c.set.end(), static_cast<TmD6Drive>(d)) != c.set.end();
            EXPECT_EQ(drive.stiffness, isSet ? 100.0 : 0.0) << "drive " << d;
            EXPECT_EQ(drive.damping, isSet ? 20.0 : 0.0) << "drive " << d;
            if (isSet) {
                EXPECT_EQ(drive.forceLimit, FLT_MAX) << "drive " << d;
                EXPECT_TRUE(drive.acceleration) << "drive " << d;
            }
        }
        const TmPhysicsDrive read = joint.getDrive(c.which);
        EXPECT_EQ(read.stiffness, made.drive(c.read).stiffness);
        EXPECT_EQ(read.damping, made.drive(c.read).damping);
    }
    EXPECT_EQ(physics()
                  .createJoint(tip, Matrix4d(1.0), root, Matrix4d(1.0))
                  .setDrive(TmPhysicsDrive(-1.0, 0.0), TmPhysicsDrive::kX),
              TmStatus::kInvalid);

    const TmPhysicsJointFn joint = physics().createJoint(tip, Matrix4d(1.0), root, Matrix4d(1.0));
    const Matrix4d target = at(Vector3d(0.5, -1, 2));
    EXPECT_EQ(joint.setDrivePosition(target), TmStatus::kSuccess);
    EXPECT_TRUE(near(joint.getDrivePosition(), target, 1e-12));
}

TEST_F(PhysicsFunctions, SceneWideSettingsAnswerByWhatTheSceneHolds) {
    TmRaycastHit hit;
    hit.distance = 7.0;
    struct Case {
        std::string name;
        TmStatus status;
        TmStatus expected;
    };
    std::vector<Case> cases = {
        {"linear damping without a scene", physics().setLinearDamping(1.0), TmStatus::kIgnored},
        {"gravity without a scene", physics().setGravity(Vector3d(0, -1, 0)), TmStatus::kFailure},
    };
    environment("floor");
    reset();
    cases.push_back({"angular damping without dynamic bodies", physics().setAngularDamping(1.0),
                     TmStatus::kIgnored});
    cases.push_back({"gravity", physics().setGravity(Vector3d(0, -2, 0)), TmStatus::kSuccess});
    cases.push_back({"a line of no length",
                     physics().raycast(Vector3d(1), Vector3d(1), TmPhysicsSphereDescription(1.0),
                                       Matrix4d(1.0), hit),
                     TmStatus::kSuccess});
    for (const Case& c : cases) EXPECT_EQ(c.status, c.expected) << c.name;
    EXPECT_EQ(scene().world().getGravity(), btVector3(0, -2, 0));
    EXPECT_EQ(hit.distance, 7.0) << "left untouched";

    hit.entity = solver;
    EXPECT_EQ(physics().raycast(Vector3d(0), Vector3d(0, 0, 5), TmPhysicsBoxDescription(),
                                Matrix4d(1.0), hit),
              TmStatus::kFailure)
        << "no cast took place";
    EXPECT_EQ(hit.entity, Tumbra::ecs::entity{Tumbra::ecs::null});
    EXPECT_EQ(hit.distance, 3.4028234663852886e38);
    EXPECT_EQ(hit.normal, Vector3d(0));
}

TEST_F(PhysicsFunctions, DampingReachesEveryDynamicBody) {
    buildRootAndTip();
    EXPECT_EQ(physics().setLinearDamping(0.25), TmStatus::kSuccess);
    EXPECT_EQ(physics().setAngularDamping(0.5), TmStatus::kSuccess);
    for (const entity marker : {root, tip}) {
        EXPECT_EQ(body(marker).linearDamping(), 0.25);
        EXPECT_EQ(body(marker).angularDamping(), 0.5);
    }
}

TEST_F(PhysicsFunctions, LinksReadTheirBodyAndCarryTheirTags) {
    buildRootAndTip();
    const TmPhysicsLinkFn link = physics().getLink(tip);
    ASSERT_TRUE(link.isValid());
    EXPECT_EQ(link.getEntity(), tip);
    EXPECT_TRUE(near(link.getPose(), at(Vector3d(3, 0, 0)), 1e-12));
    EXPECT_EQ(link.getCenterOfMass(), Vector3d(0));
    EXPECT_TRUE(
        near(link.getMassSpaceInertiaTensor(), Physics::toTm(body(tip).massSpaceInertia()), 0.0));
    EXPECT_EQ(link.getJoint().getChild().getEntity(), tip) << "the marker's own joint";
    EXPECT_EQ(link.getJoint().getParent().getEntity(), root);
    EXPECT_FALSE(physics().getLink(root).getJoint().isValid()) << "the root has none";

    EXPECT_EQ(link.setMasked(true), TmStatus::kSuccess);
    EXPECT_EQ(link.setMasked(true), TmStatus::kSuccess);
    EXPECT_EQ(TmRegistry.storage<TmMaskedComponent>().size(), 1u) << "one tag";
    EXPECT_TRUE(link.isMasked());
    EXPECT_EQ(link.setMasked(false), TmStatus::kSuccess);
    EXPECT_EQ(link.setMasked(false), TmStatus::kSuccess) << "untagged already";
    EXPECT_FALSE(link.isMasked());
    EXPECT_EQ(link.setFrozen(true), TmStatus::kSuccess);
    EXPECT_TRUE(link.isFrozen());
    EXPECT_TRUE(TmRegistry.all_of<TmFrozenComponent>(tip));

    EXPECT_EQ(link.addTorque(Vector3d(0, 0, 2), TmForceMode::kImpulse), TmStatus::kSuccess);
    const Vector3d spin = link.getAngularVelocity();
    EXPECT_NEAR(spin.z, 2.0 / body(tip).massSpaceInertia().z(), 1e-12);
}

/// What every operation of an empty handle answers.
void expectEmpty(const TmPhysicsLinkFn& link, const TmPhysicsJointFn& joint,
                 const std::string& why) {
    SCOPED_TRACE(why);
    EXPECT_FALSE(link.isValid());
    EXPECT_EQ(link.getPose(), Tumbra::Math::Matrix4d(1.0));
    EXPECT_EQ(link.getEntity(), Tumbra::ecs::entity{Tumbra::ecs::null});
    EXPECT_FALSE(link.getJoint().isValid());
    EXPECT_EQ(link.getCenterOfMass(), Tumbra::Math::Vector3d(0));
    EXPECT_EQ(link.getAngularVelocity(), Tumbra::Math::Vector3d(0));
    EXPECT_EQ(link.getMassSpaceInertiaTensor(), Tumbra::Math::Vector3d(0));
    EXPECT_EQ(link.addForce(Tumbra::Math::Vector3d(1), TmForceMode::kForce), TmStatus::kFailure);
    EXPECT_EQ(link.addTorque(Tumbra::Math::Vector3d(1), TmForceMode::kForce), TmStatus::kFailure);
    EXPECT_EQ(link.setMasked(true), TmStatus::kFailure);
    EXPECT_EQ(link.setFrozen(true), TmStatus::kFailure);
    EXPECT_FALSE(link.isMasked());
    EXPECT_FALSE(link.isFrozen());

    EXPECT_FALSE(joint.isValid());
    EXPECT_EQ(joint.setEnabled(true), TmStatus::kFailure);
    EXPECT_FALSE(joint.isEnabled());
    EXPECT_FALSE(joint.getParent().isValid());
    EXPECT_FALSE(joint.getChild().isValid());
    EXPECT_EQ(joint.getParentFrame(), Tumbra::Math::Matrix4d(1.0));
    EXPECT_EQ(joint.getChildFrame(), Tumbra::Math::Matrix4d(1.0));
    EXPECT_EQ(joint.getDrive(TmPhysicsDrive::kX).stiffness, 0.0);
    EXPECT_EQ(joint.getDrive(TmPhysicsDrive::kX).damping, 0.0);
    EXPECT_EQ(joint.setDrive(TmPhysicsDrive(1, 1), TmPhysicsDrive::kAll), TmStatus::kFailure);
    EXPECT_EQ(joint.setDrivePosition(Tumbra::Math::Matrix4d(1.0)), TmStatus::kFailure);
    EXPECT_EQ(joint.getDrivePosition(), Tumbra::Math::Matrix4d(1.0));
}

TEST_F(PhysicsFunctions, EmptyAndOutlivedHandlesAnswerAsEmpty) {
    expectEmpty(TmPhysicsLinkFn(), TmPhysicsJointFn(), "made empty");
    expectEmpty(physics().getLink(solver), physics().createJoint(solver, {}, {}, {}),
                "without a scene");

    buildRootAndTip();
    const TmPhysicsLinkFn link = physics().getLink(tip);
    const TmPhysicsJointFn joint = physics().createJoint(tip, Matrix4d(1.0), root, Matrix4d(1.0));
    const TmPhysicsJointFn own = link.getJoint();
    const TmPhysicsLinkFn rootBefore = physics().getLink(root);
    ASSERT_TRUE(link.isValid() && joint.isValid() && own.isValid() && rootBefore.isValid());
    reset();
    expectEmpty(link, joint, "a link and a made joint after the solver's reset");
    expectEmpty(rootBefore, own, "the root and the marker joint after the reset");
    EXPECT_TRUE(physics().getJoints().empty()) << "made joints go with the scene";
    EXPECT_TRUE(physics().getLink(tip).isValid()) << "a new handle on the new body";

    const TmPhysicsJointFn again = physics().createJoint(tip, Matrix4d(1.0), root, Matrix4d(1.0));
    ASSERT_TRUE(again.isValid());
    const TmPhysicsLinkFn rootLink = physics().getLink(root);
    TmRegistry.get<Tumbra::Physics::DynamicBodySlot>(root).release();
    expectEmpty(rootLink, again, "after the parent's body went");
}

/// Pushes the ball with the force in every substep, as an instrument's
/// handler does on the value changes, and keeps the substep length.
struct Pusher {
    static inline TmPhysicsLinkFn link;
    static inline Tumbra::Math::Vector3d force{0.0};
    static inline double dt = 0.0;
    static void push(TmInstrumentEvent& event) {
        dt = event.dt;
        EXPECT_EQ(link.addForce(force, TmForceMode::kForce), TmStatus::kSuccess);
    }
};

class LinkForces : public PhysicsFunctions {
protected:
    /// A free box of 2 units under no gravity and no damping of its own,
    /// pushed along X by an instrument's handler.
    entity pushedBall() {
        const entity ball = link("ball", Vector3d(0), Vector3d(2));
        inputs(ball) = TmRigidComponent{};
        inputs(ball).linearDamping = inputs(ball).angularDamping = 0.0f;
        TmRegistry.get<TmSolverComponent>(solver).gravity = Tumbra::Math::Vector3f(0.0f);
        const entity instrument = make(TmArchetype::kInstrument, "pusher");
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(instrument, solver));
        Tumbra::emplaceMissing<TmInstrumentEvents>(instrument).valueChanges = {TmInstrumentEvent{}};
        start();
        Pusher::link = physics().getLink(ball);
        Pusher::force = Vector3d(30, 0, 0);
        TmOn<TmInstrumentEvent>().connect<&Pusher::push>();
        return ball;
    }

    void TearDown() override {
        TmOn<TmInstrumentEvent>().disconnect<&Pusher::push>();
        Pusher::link = {};
        PhysicsFunctions::TearDown();
    }
};

TEST_F(LinkForces, AForceMovesAFreeBodyAsMassTimesAcceleration) {
    const entity ball = pushedBall();
    const double a = Pusher::force.x / body(ball).mass();
    int k = 0;  // substeps so far
    for (int frame = 1; frame <= 10; ++frame) {
        run(frame, frame);
        k += 8;
        const double h = Pusher::dt;
        const double t = k * h;
        const Tumbra::TmTransformComponent& sample = recorded(frame).transforms.at(ball);
        SCOPED_TRACE("frame " + std::to_string(frame));
        // Each substep adds a h to the speed, then moves by the new speed.
        EXPECT_NEAR(sample.linearVelocity.x, a * t, 1e-9 * a * t);
        EXPECT_NEAR(sample.matrix[3].x, a * h * h * k * (k + 1.0) / 2.0, 1e-9 * a * t * t);
        EXPECT_NEAR(sample.matrix[3].x, a * t * t / 2.0, a * t * h / 2.0 + 1e-9);
        EXPECT_EQ(sample.matrix[3].y, 0.0);
    }
}

TEST_F(LinkForces, InLiveModeTheLiveDampingHoldsTheBodyBack) {
    auto& manipulator = TmGlobals->get<TmManipulator>();
    manipulator.active = true;
    manipulator.mode = TmMode::kLiveMode;
    const entity ball = pushedBall();
    const auto& live = TmGlobals->get<TmLiveManipulator>();
    const double c = static_cast<double>(live.linearDamping) * live.airDensity;
    const double a = Pusher::force.x / body(ball).mass();
    double v = 0.0;
    double x = 0.0;
    for (int frame = 1; frame <= 10; ++frame) {
        run(frame, frame);
        const double h = Pusher::dt;
        for (int i = 0; i < 4; ++i) {  // four substeps in Live Mode
            v = (v + a * h) / (1.0 + h * c);
            x += v * h;
        }
        const Tumbra::TmTransformComponent& sample = recorded(frame).transforms.at(ball);
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_NEAR(sample.linearVelocity.x, v, 1e-9 * v);
        EXPECT_NEAR(sample.matrix[3].x, x, 1e-9 * x);
    }
    EXPECT_LT(v, a / c) << "below the terminal speed a / c";
    EXPECT_GT(v, 0.5 * a / c) << "on its way there";
}

}  // namespace
