#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "core/components/distance_joint_component.h"
#include "core/components/fixed_joint_component.h"
#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/oriented_joint_component.h"
#include "core/components/pin_joint_component.h"
#include "core/components/solver_component.h"
#include "scene/connections/member_caches.h"
#include "scene/entities/entity_printer.h"
#include "simulation/bullet/conversions.h"
#include "simulation/bullet/joints/distance_joint.h"
#include "simulation/rigid/rigid_fixture.h"
#include "simulation/world/joint_builders.h"

namespace {

namespace Physics = Tumbra::Physics;
namespace joint = Tumbra::joint;

std::string named(Tumbra::ecs::entity e) {
    std::ostringstream text;
    text << e;
    return text.str();
}

class JointBuilders : public RigidFixture {
protected:
    /// A box marker of unit size and the given mass (by its density).
    entity weighing(const std::string& name, double mass, const Vector3d& at) {
        const entity marker = boxMarker(name, this->at(at), Vector3d(1));
        TmRegistry.get<TmRigidComponent>(marker).densityCustom = static_cast<float>(mass);
        return marker;
    }

    /// A constraint entity of the solver joining parent to child.
    entity constraint(entity parent, entity child) const {
        const entity e = TmRegistry.create();
        TmRegistry.emplace<TmJointComponent>(e, TmJointComponent{.parent = parent, .child = child});
        TmRegistry.emplace<TmSceneComponent>(e, TmSceneComponent{solver});
        return e;
    }

    static const TmJointSettings& settingsOf(const std::shared_ptr<Physics::Joint>& j) {
        return j->constraint().jointSettings();
    }

    void hideMarkerJoints(const std::vector<entity>& markers) const {
        for (const entity m : markers)
            TmRegistry.get<TmJointComponent>(m).child = Tumbra::ecs::null;
    }
};

TEST_F(JointBuilders, IgnoreMassScalesEachBodyByItsOwnMass) {
    const entity a = weighing("a", 4.0, Vector3d(0));
    const entity b = weighing("b", 0.0001, Vector3d(5, 0, 0));
    hideMarkerJoints({a, b});
    reset();
    Joint& j = joint(a, &body(b), body(a));
    joint::ignoreMass(&body(a), &body(b), j);
    const TmJointMassScales& scales = j.constraint().jointSettings().massScales;
    EXPECT_DOUBLE_EQ(scales.inverseMassA, 0.001);
    EXPECT_DOUBLE_EQ(scales.inverseInertiaA, 0.001);
    EXPECT_NEAR(scales.inverseMassB, 4.0, 1e-6);
    EXPECT_NEAR(scales.inverseInertiaB, 4.0, 1e-6);
    joint::ignoreMass(nullptr, nullptr, j);
    EXPECT_EQ(j.constraint().jointSettings().massScales.inverseMassA, 1.0) << "no body counts 1";
}

TEST_F(JointBuilders, AFixedJointBreaksAtTheMassScaledThreshold) {
    struct Case {
        const char* name;
        float breakForce;
        double threshold;
        double pull;
        bool breaks;
    };
    const std::vector<Case> cases = {
        {"below 50", 10.0f, 50.0, 45.0, false},
        {"above 50", 10.0f, 50.0, 55.0, true},
        {"0 never breaks", 0.0f, FLT_MAX, 1e6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        solver = make(TmArchetype::kSolver, "rSolver");
        const entity parent = weighing("parent", 2.0, Vector3d(0));
        const entity child = weighing("child", 3.0, Vector3d(3, 0, 0));
        hideMarkerJoints({parent, child});
        const entity fixed = constraint(parent, child);
        TmRegistry.emplace<TmFixedJointComponent>(fixed);
        TmRegistry.get<TmJointComponent>(fixed).breakForce = c.breakForce;
        reset();
        joint::initJointComponent(fixed, solver, fixed);
        auto& slot = TmRegistry.get<Physics::FixedJointSlot>(fixed);
        ASSERT_TRUE(slot);
        EXPECT_NEAR(slot->constraint().jointSettings().breakForce, c.threshold, 1e-3);
        EXPECT_EQ(slot->constraint().jointSettings().breakTorque, FLT_MAX);
        EXPECT_FALSE(slot->constraint().isCollisionEnabled());
        // Pulled apart by equal and opposite forces, the joint carries the pull.
        for (int i = 0; i < 60; ++i) {
            body(parent).rigid().applyCentralForce(btVector3(-c.pull, 0, 0));
            body(child).rigid().applyCentralForce(btVector3(c.pull, 0, 0));
            step(1, 1.0 / 240.0, 0.0);
        }
        EXPECT_EQ(slot->constraint().isBroken(), c.breaks);
        EXPECT_EQ(TmRegistry.get<TmJointComponent>(fixed).broken, c.breaks);
        if (!c.breaks) {
            EXPECT_NEAR(body(child).pose().getOrigin().x() - body(parent).pose().getOrigin().x(),
                        3.0, 0.01)
                << "held as it was";
        }
    }
}

TEST_F(JointBuilders, ADistanceJointTakesItsFlagsFromTheMethodAndStiffness) {
    struct Case {
        const char* name;
        TmDistanceMethod method;
        float stiffness;
        bool minimum, maximum, spring;
    };
    const std::vector<Case> cases = {
        {"minimum, stiffness 0", TmDistanceMethod::kMinimum, 0.0f, false, false, true},
        {"minimum, stiffness -1", TmDistanceMethod::kMinimum, -1.0f, true, false, false},
        {"maximum, stiffness 5", TmDistanceMethod::kMaximum, 5.0f, false, true, true},
        {"custom, stiffness 5", TmDistanceMethod::kCustom, 5.0f, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        solver = make(TmArchetype::kSolver, "rSolver");
        TmRegistry.get<TmSolverComponent>(solver).sceneScale = 2.0f;
        const entity parent = weighing("parent", 1.0, Vector3d(0));
        const entity child = weighing("child", 1.0, Vector3d(3, 0, 0));
        hideMarkerJoints({parent, child});
        const entity e = constraint(parent, child);
        TmDistanceJointComponent& d = TmRegistry.emplace<TmDistanceJointComponent>(e);
        d.method = c.method;
        d.stiffness = c.stiffness;
        d.minimum = 1.0f;
        d.maximum = 4.0f;
        d.tolerance = 0.01f;
        reset();
        const auto made = joint::initDistanceJointComponent(solver, e, e);
        ASSERT_TRUE(made);
        const auto& distance =
            static_cast<const Tumbra::Joints::DistanceJoint&>(made->constraint());
        const TmDistanceRange& range = distance.range();
        EXPECT_EQ(range.minimumEnabled, c.minimum);
        EXPECT_EQ(range.maximumEnabled, c.maximum);
        EXPECT_EQ(range.springEnabled, c.spring);
        EXPECT_FLOAT_EQ(range.tolerance, 1.0f) << "times the tolerance length 100";
        EXPECT_FLOAT_EQ(range.minimum, 2.0f);
        EXPECT_FLOAT_EQ(range.maximum, 8.0f);
        EXPECT_TRUE(made->constraint().isCollisionEnabled());
    }
}

TEST_F(JointBuilders, APinIsFreeFromTheWorldAndARootMarkerToo) {
    const entity root = weighing("root", 1.0, Vector3d(0));
    TmLimitComponent& limit = TmRegistry.get<TmLimitComponent>(root);
    limit.enabled = true;
    limit.x = -1.0f;  // a root's limits are not applied
    TmRegistry.get<TmJointComponent>(root) =
        TmJointComponent{.parent = Tumbra::ecs::null, .child = root};
    const entity pin = constraint(Tumbra::ecs::null, root);
    TmRegistry.emplace<TmPinJointComponent>(pin);
    reset();
    joint::initJointComponent(pin, solver, pin);
    for (const entity e : {root, pin}) {
        SCOPED_TRACE(named(e));
        auto& slot = TmRegistry.get<Physics::D6JointSlot>(e);
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->actor(0), nullptr) << "anchored in the world";
        const auto& d6 = static_cast<const Tumbra::Joints::D6Joint&>(slot->constraint());
        for (const TmJointMotion m : d6.settings().motions) EXPECT_EQ(m, TmJointMotion::kFree);
        EXPECT_TRUE(TmRegistry.all_of<Tumbra::_OrientedJointComponent>(e));
    }
    EXPECT_TRUE(TmRegistry.get<Physics::D6JointSlot>(pin)->constraint().isCollisionEnabled())
        << "a pin without a first body";
    EXPECT_FALSE(TmRegistry.get<Physics::D6JointSlot>(root)->constraint().isCollisionEnabled());
}

TEST_F(JointBuilders, RefusalsAreToldWithTheirTexts) {
    ASSERT_EQ(Tumbra::Logging::setLevel(TmLoggingLevel::kDebug, TmLoggingName::kPhysicsSystem),
              TmStatus::kSuccess);
    const entity a = weighing("a", 1.0, Vector3d(0));
    const entity unposed = member("unposed");
    TmRegistry.get<TmJointComponent>(unposed) = TmJointComponent{.parent = a, .child = unposed};
    const entity elsewhere = make(TmArchetype::kMarker, "elsewhere");
    const entity crossing = weighing("crossing", 1.0, Vector3d(5, 0, 0));
    TmRegistry.get<TmJointComponent>(crossing) =
        TmJointComponent{.parent = elsewhere, .child = crossing};
    const entity same = constraint(a, a);
    const entity bodiless = TmRegistry.create();
    TmRegistry.emplace<TmRigidComponent>(bodiless);
    const entity unborn = constraint(a, bodiless);
    const entity unsupported = TmRegistry.create();
    out.str("");
    reset();
    joint::initJointComponent(same, solver, same);
    joint::initJointComponent(unborn, solver, unborn);
    joint::initJointComponent(unsupported, solver, Tumbra::ecs::null);
    const std::string log = records();
    for (const std::string& text :
         {"[warning] [initMarker]: " + named(unposed) +
              " was valid, but the rigid body hasn't yet been created..",
          "[debug] " + named(elsewhere) + " and " + named(crossing) + " are in different scenes",
          std::string("[warning] Parent and child are the same!"),
          "[warning] [initD6]: " + named(bodiless) +
              " was valid, but the rigid body hasn't yet been created..",
          "[warning] Unsupported joint for: " + named(unsupported)})
        EXPECT_NE(log.find("[PhysicsSystem] " + text), std::string::npos) << text << "\n" << log;
    EXPECT_FALSE(TmRegistry.get<Physics::D6JointSlot>(same));
    EXPECT_FALSE(TmRegistry.get<Physics::D6JointSlot>(unborn));
    EXPECT_FALSE(TmRegistry.get<Physics::D6JointSlot>(unposed));
    EXPECT_FALSE(TmRegistry.get<Physics::D6JointSlot>(crossing));
}

/// Five links of 10 x 2 x 2 units along X from a kinematic root, each held
/// to the one before by a cone of 0.3 rad with twist and translation locked,
/// released level: under gravity each joint bends to its limit and no further.
TEST_F(JointBuilders, AMarkerChainFromComponentsHangsInsideItsLimits) {
    constexpr int kLinks = 5;
    constexpr double kLimit = 0.3;
    std::vector<entity> links;
    for (int i = 0; i <= kLinks; ++i) {
        const entity link =
            boxMarker("link" + std::to_string(i), at(Vector3d(12.0 * i, 0, 0)), Vector3d(10, 2, 2));
        auto& record = TmRegistry.get<TmJointComponent>(link);
        record = TmJointComponent{.parent = links.empty() ? Tumbra::ecs::null : links.back(),
                                  .child = link};
        record.parentFrame = at(Vector3d(6, 0, 0));
        record.childFrame = at(Vector3d(-6, 0, 0));
        TmLimitComponent& limit = TmRegistry.get<TmLimitComponent>(link);
        limit = TmLimitComponent{};
        limit.enabled = true;
        limit.swing1 = limit.swing2 = static_cast<float>(kLimit);
        TmRegistry.get<TmRigidComponent>(link).positionIterations = 50;
        links.push_back(link);
    }
    TmRegistry.get<TmRigidComponent>(links[0]).kinematic = true;
    reset();
    EXPECT_EQ(scene().joints(), kLinks + 1) << "the root's joint to the world too";
    step(1440);  // 6 s
    const auto frameOf = [&](entity e, const Matrix4d& local) {
        return body(e).pose() * Tumbra::Physics::toBt(local);
    };
    for (int i = 1; i <= kLinks; ++i) {
        SCOPED_TRACE("joint " + std::to_string(i));
        const auto& record = TmRegistry.get<TmJointComponent>(links[i]);
        const btTransform parentSide = frameOf(links[i - 1], record.parentFrame);
        const btTransform childSide = frameOf(links[i], record.childFrame);
        EXPECT_LT((parentSide.getOrigin() - childSide.getOrigin()).length(), 0.05)
            << "the anchors stay together";
        const btVector3 parentAxis = parentSide.getBasis().getColumn(0);
        const btVector3 childAxis = childSide.getBasis().getColumn(0);
        const double bend = std::acos(std::clamp(parentAxis.dot(childAxis), -1.0, 1.0));
        EXPECT_LT(bend, kLimit + 0.02) << "inside the cone";
        EXPECT_GT(bend, kLimit - 0.05) << "bent to it by gravity";
        const btVector3 twistAxis = childSide.getBasis().getColumn(2);
        EXPECT_NEAR(std::abs(twistAxis.z()), 1.0, 0.05) << "the twist is locked";
    }
    EXPECT_LT(body(links[kLinks]).pose().getOrigin().y(), -20.0) << "the chain hangs";
    EXPECT_NEAR(body(links[0]).pose().getOrigin().y(), 0.0, 1e-9) << "the root stays";
}

}  // namespace
