#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "archetype_checks.h"
#include "archetypes/constraints/distance_constraint.h"
#include "core/components/distance_joint_component.h"
#include "core/components/distance_joint_ui_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/drive_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/fixed_joint_component.h"
#include "core/components/fixed_joint_ui_component.h"
#include "core/components/joint_animation.h"
#include "core/components/joint_component.h"
#include "core/components/limit_ui_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/order_component.h"
#include "core/components/pin_joint_component.h"
#include "core/components/scale_component.h"
#include "core/components/selectable_component.h"
#include "core/math/transform.h"
#include "marker_fixture.h"
#include "scene/connections/connections.h"
#include "scene/states/tags.h"
#include "simulation/handles/slots.h"

namespace {

using namespace ArchetypeChecks;
namespace Physics = Tumbra::Physics;
namespace Scene = Tumbra::Scene;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;

class ConstraintArchetypes : public MarkerFixture {
protected:
    /// A constraint member of the solver.
    entity constraint(TmArchetype archetype, const char* name) const {
        const entity e = make(archetype, name);
        EXPECT_EQ(TmStatus::kSuccess, Scene::assign(e, solver));
        return e;
    }

    /// Connects the marker into the constraint's Entity property.
    static void connectMarker(entity marker, entity constraint, const char* property) {
        ASSERT_EQ(TmStatus::kSuccess, Scene::connect(marker, "parentMarker", constraint, property));
    }

    static void setScale(entity marker, const Vector3d& value) {
        TmRegistry.patch<TmScaleComponent>(marker, [&](TmScaleComponent& s) { s.value = value; });
    }

    /// The integer property naming the marker, as a marker's "startState" does.
    static void name(entity constraint, const char* property, entity marker) {
        block(constraint).setInteger(property, static_cast<int>(Tumbra::ecs::to_integral(marker)));
    }
};

TEST_F(ConstraintArchetypes, APinCreatesItsComponentsInOrderWithTheirCreationValues) {
    const entity pin =
        createsInOrder<TmExportComponent, Tumbra::TmExportMessageComponent, TmOrderComponent,
                       TmJointComponent, TmDriveComponent, TmSceneComponent, TmPinJointComponent,
                       TmPinJointUIComponent, Tumbra::TmRenderDrawableComponent,
                       TmDrawableComponent, TmDrawableChangedComponent, TmDriveDrawableComponent,
                       Tumbra::TmLimitUIComponent, TmSelectableComponent, TmJointAnimation>(
            TmArchetype::kPinConstraint, "fresh");
    const auto& ui = get<TmPinJointUIComponent>(pin);
    expectFields({
        {"drive.worldspace", double(get<TmDriveComponent>(pin).worldspace), 1.0},
        {"drive.angularStiffness", get<TmDriveComponent>(pin).angularStiffness, 100000.0},
        {"pin record", double(get<TmPinJointComponent>(pin).value), 0.0},
        {"linearDampingRatio", ui.linearDampingRatio, 0.1f},
        {"angularDampingRatio", ui.angularDampingRatio, 0.1f},
        {"linearStiffnessXYZ.y", ui.linearStiffnessXYZ.y, 1.0},
        {"angularStiffnessTwist", ui.angularStiffnessTwist, 1.0},
        {"useScale", double(ui.useScale), 0.0},
        {"userLocation", double(ui.userLocation), 0.0},
        {"influence", get<TmJointAnimation>(pin).influence, 0.5},
        {"drawable changed", double(get<TmDrawableChangedComponent>(pin).value), 0.0},
        {"no physics slots", double(TmRegistry.any_of<Physics::D6JointSlot>(pin)), 0.0},
    });
}

TEST_F(ConstraintArchetypes, ADistanceConstraintCreatesItsComponentsInOrder) {
    const entity d =
        createsInOrder<TmExportComponent, Tumbra::TmExportMessageComponent, TmOrderComponent,
                       TmJointComponent, TmDistanceJointComponent, TmDistanceJointUIComponent,
                       TmSceneComponent, Tumbra::TmRenderDrawableComponent, TmDrawableComponent,
                       TmDrawableChangedComponent, TmSelectableComponent,
                       Physics::DistanceJointSlot>(TmArchetype::kDistanceConstraint, "fresh");
    const auto& range = get<TmDistanceJointComponent>(d);
    const auto& ui = get<TmDistanceJointUIComponent>(d);
    expectFields({
        {"method", double(range.method), 0.0},
        {"minimum", range.minimum, 0.0},
        {"maximum", range.maximum, 0.0},
        {"scale", range.scale, 1.0},
        {"stiffness", range.stiffness, 1000.0},
        {"damping", range.damping, 10.0},
        {"tolerance", range.tolerance, 0.0},
        {"ui.stiffness", ui.stiffness, 0.1f},
        {"ui.dampingRatio", ui.dampingRatio, 0.01f},
        {"ui.useScaleForDistance", double(ui.useScaleForDistance), 0.0},
        {"drawable changed", double(get<TmDrawableChangedComponent>(d).value), 0.0},
        {"joint slot empty", double(!get<Physics::DistanceJointSlot>(d)), 1.0},
    });
}

TEST_F(ConstraintArchetypes, AFixedConstraintCreatesItsComponentsInOrder) {
    const entity f =
        createsInOrder<TmOrderComponent, TmExportComponent, Tumbra::TmExportMessageComponent,
                       TmJointComponent, TmFixedJointComponent, TmFixedJointUIComponent,
                       TmSceneComponent, Tumbra::TmRenderDrawableComponent, TmDrawableComponent,
                       TmDrawableChangedComponent, TmSelectableComponent, Physics::FixedJointSlot>(
            TmArchetype::kFixedConstraint, "fresh");
    expectFields({
        {"fixed record", double(get<TmFixedJointComponent>(f).value), 0.0},
        {"ui.enabled", double(get<TmFixedJointUIComponent>(f).enabled), 1.0},
        {"joint.breakForce", get<TmJointComponent>(f).breakForce, -1.0},
        {"drawable changed", double(get<TmDrawableChangedComponent>(f).value), 0.0},
        {"joint slot empty", double(!get<Physics::FixedJointSlot>(f)), 1.0},
    });
}

TEST_F(ConstraintArchetypes, ThePinsInfluenceIsClampedAndItsSpringTypeRead) {
    struct Case {
        double influence;
        short springType;
        float stored;
        bool acceleration;
    };
    for (const Case& c :
         {Case{1.5, 1, 1.0f, true}, Case{-2.0, 0, 0.0f, false}, Case{0.25, 1, 0.25f, true}}) {
        SCOPED_TRACE(c.influence);
        const entity pin = constraint(TmArchetype::kPinConstraint, "pin");
        block(pin).setScalar("influence", c.influence);
        block(pin).setEnum("springType", c.springType);
        EXPECT_EQ(compute(pin, "startState", host), TmStatus::kSuccess);
        EXPECT_EQ(stored(pin, "startState"), 0);
        EXPECT_EQ(get<TmJointAnimation>(pin).influence, c.stored);
        EXPECT_EQ(get<TmDriveComponent>(pin).acceleration, c.acceleration);
    }
}

TEST_F(ConstraintArchetypes, APinsParentMakesItsTargetRelativeAndScalesItsChildFrame) {
    const entity pin = constraint(TmArchetype::kPinConstraint, "pin");
    const entity parent = member("parent");
    setScale(parent, Vector3d(2, 1, 1));
    block(pin).setMatrix("childFrame", Tumbra::Math::scalingMatrix(Vector3d(3)));
    block(pin).setLinear3("rotatePivot", Vector3d(1, 0, 0));
    block(pin).setMatrix("targetMatrix", Tumbra::Math::translationMatrix(Vector3d(1, 2, 3)));
    block(pin).setBoolean("useScale", true);
    connectMarker(marker, pin, "childMarker");

    EXPECT_EQ(compute(pin, "startState", host), TmStatus::kSuccess);
    const TmJointComponent& joint = get<TmJointComponent>(pin);
    EXPECT_EQ(joint.child, marker);
    EXPECT_EQ(joint.parent, Tumbra::ecs::null);
    EXPECT_TRUE(get<TmDriveComponent>(pin).worldspace) << "no parent";
    EXPECT_EQ(joint.childFrame, Tumbra::Math::translationMatrix(Vector3d(1, 0, 0)))
        << "the frame without scale, moved to the pivot, unscaled";
    EXPECT_EQ(Tumbra::Math::translation(get<TmDriveComponent>(pin).target), Vector3d(1, 2, 3));
    EXPECT_TRUE(Scene::isInitialised(pin));

    connectMarker(parent, pin, "parentMarker");
    EXPECT_EQ(compute(pin, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(joint.parent, parent);
    EXPECT_FALSE(get<TmDriveComponent>(pin).worldspace);
    Matrix4d expected = Tumbra::Math::scalingMatrix(Vector3d(2, 1, 1));
    Tumbra::Math::setTranslation(expected, Vector3d(1, 0, 0));
    EXPECT_EQ(joint.childFrame, expected) << "times the parent's scale matrix";
    EXPECT_EQ(Tumbra::Math::translation(get<TmDriveComponent>(pin).target), Vector3d(2, 2, 3))
        << "with useScale, the target's translation through the parent's scale";
}

TEST_F(ConstraintArchetypes, APinPastItsFirstFrameRefreshesOnlyTheAnimatedValues) {
    const entity pin = constraint(TmArchetype::kPinConstraint, "pin");
    EXPECT_EQ(compute(pin, "startState", host), TmStatus::kSuccess);
    host.setRelativeFrame(5);
    ASSERT_GT(host.getRelativeFrame(), 0);
    connectMarker(marker, pin, "childMarker");
    block(pin).setScalar("influence", 0.75);
    EXPECT_EQ(compute(pin, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(get<TmJointComponent>(pin).child, Tumbra::ecs::null) << "the ends wait for frame 0";
    EXPECT_EQ(get<TmJointAnimation>(pin).influence, 0.75f);

    block(pin).setBoolean("enabled", false);
    block(pin).setScalar("influence", 0.1);
    EXPECT_EQ(compute(pin, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(get<TmJointAnimation>(pin).influence, 0.75f) << "a disabled pin writes nothing";
}

/// Properties written before a distance constraint's start state, and the
/// range it stores.
struct RangeCase {
    const char* name;
    short method;
    double minimum, maximum, scale;
    std::function<void(entity)> more;
    float storedMinimum, storedMaximum;
};

TEST_F(ConstraintArchetypes, TheDistanceMethodDecidesTheRange) {
    const auto doubled = [this](entity d) {
        block(d).setBoolean("useScaleForDistance", true);
        name(d, "childMarker", marker);
        setScale(marker, Vector3d(2, 1, 1));
    };
    const auto none = [](entity) {};
    const std::vector<RangeCase> cases = {
        {"custom, minimum above maximum", 3, 5, 2, 0.5, none, 1.0f, 1.0f},
        {"custom", 3, 2, 5, 0.5, none, 1.0f, 2.5f},
        {"minimum, negative", 1, -3, 4, 1, none, 0.0f, 4.0f},
        {"maximum keeps a minimum above it", 2, 5, 2, 1, none, 5.0f, 2.0f},
        {"from the start distance keeps the stored range", 0, 5, 6, 1, none, 0.0f, 0.0f},
        {"custom, doubled by the child's X scale", 3, 1, 3, 1, doubled, 2.0f, 6.0f},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const entity d = constraint(TmArchetype::kDistanceConstraint, c.name);
        block(d).setEnum("method", c.method);
        block(d).setScalar("minimum", c.minimum);
        block(d).setScalar("maximum", c.maximum);
        block(d).setScalar("scale", c.scale);
        c.more(d);
        EXPECT_EQ(compute(d, "startState", host), TmStatus::kSuccess);
        EXPECT_EQ(stored(d, "startState"), 0);
        const auto& range = get<TmDistanceJointComponent>(d);
        EXPECT_EQ(range.method, TmDistanceMethod{c.method});
        EXPECT_EQ(range.minimum, c.storedMinimum);
        EXPECT_EQ(range.maximum, c.storedMaximum);
        EXPECT_EQ(range.scale, float(c.scale));
    }
}

TEST_F(ConstraintArchetypes, TheToleranceIsZeroWhileTheStoredStiffnessIsNegative) {
    const entity d = constraint(TmArchetype::kDistanceConstraint, "distance");
    block(d).setScalar("tolerance", 0.5);
    block(d).setScalar("stiffness", -1.0);
    block(d).setScalar("dampingRatio", 0.25);
    EXPECT_EQ(compute(d, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(get<TmDistanceJointComponent>(d).tolerance, 0.5f) << "the stored stiffness is 1000";
    EXPECT_EQ(get<TmDistanceJointUIComponent>(d).stiffness, -1.0f);
    EXPECT_EQ(get<TmDistanceJointUIComponent>(d).dampingRatio, 0.25f);
    get<TmDistanceJointComponent>(d).stiffness = -1.0f;  // as post-processing stores it
    EXPECT_EQ(compute(d, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(get<TmDistanceJointComponent>(d).tolerance, 0.0f);
}

TEST_F(ConstraintArchetypes, ADistanceConstraintFindsItsMarkersByNumberOrConnection) {
    const entity d = constraint(TmArchetype::kDistanceConstraint, "distance");
    // A disabled marker computes no start state: the number it feeds stays.
    const entity other = member("other");
    block(other).setBoolean("enabled", false);
    const entity camera = make(TmArchetype::kCamera, "camera");
    name(d, "childMarker", marker);
    name(d, "parentMarker", camera);
    ASSERT_EQ(TmStatus::kSuccess, Scene::connect(other, "startState", d, "parentMarker"));
    block(d).setLinear3("childOffset", Vector3d(1, 2, 3));
    block(d).setLinear3("parentOffset", Vector3d(1, 1, 1));
    block(d).setBoolean("useScale", true);
    block(d).setBoolean("ignoreMass", false);
    block(d).setBoolean("export", false);
    setScale(marker, Vector3d(2, 3, 4));
    EXPECT_EQ(compute(d, "startState", host), TmStatus::kSuccess);
    const TmJointComponent& joint = get<TmJointComponent>(d);
    EXPECT_EQ(joint.child, marker) << "a number naming a marker";
    EXPECT_EQ(stored(d, "parentMarker"), int(Tumbra::ecs::to_integral(camera)));
    EXPECT_EQ(joint.parent, other) << "a number naming no marker: the connection";
    EXPECT_EQ(Tumbra::Math::translation(joint.childFrame), Vector3d(2, 6, 12));
    EXPECT_EQ(Tumbra::Math::translation(joint.parentFrame), Vector3d(1, 1, 1));
    EXPECT_FALSE(joint.ignoreMass);
    EXPECT_FALSE(get<TmExportComponent>(d).value);
    EXPECT_TRUE(Scene::isInitialised(d));
}

TEST_F(ConstraintArchetypes, ADisabledDistanceConstraintStillAnswersItsStartState) {
    const entity d = constraint(TmArchetype::kDistanceConstraint, "distance");
    block(d).setBoolean("enabled", false);
    block(d).setEnum("method", 1);
    block(d).setScalar("minimum", 3.0);
    EXPECT_EQ(compute(d, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(stored(d, "startState"), 0);
    EXPECT_EQ(get<TmDistanceJointComponent>(d).method, TmDistanceMethod::kFromStart);
    EXPECT_TRUE(Scene::isInitialised(d));
    EXPECT_EQ(compute(d, "minimum", host), TmStatus::kIgnored);
}

TEST_F(ConstraintArchetypes, AFixedConstraintMendsItsJointAndNamesItsEnds) {
    const entity f = constraint(TmArchetype::kFixedConstraint, "weld");
    const entity other = member("other");
    connectMarker(other, f, "parentMarker");
    connectMarker(marker, f, "childMarker");
    get<TmJointComponent>(f).broken = true;
    block(f).setBoolean("enabled", false);
    EXPECT_EQ(compute(f, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(stored(f, "startState"), -1);
    EXPECT_TRUE(get<TmJointComponent>(f).broken) << "disabled";

    block(f).setBoolean("enabled", true);
    EXPECT_EQ(compute(f, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(stored(f, "startState"), 0);
    EXPECT_FALSE(get<TmJointComponent>(f).broken);
    EXPECT_EQ(get<TmJointComponent>(f).parent, other);
    EXPECT_EQ(get<TmJointComponent>(f).child, marker);
    EXPECT_EQ(compute(f, "parentMarker", host), TmStatus::kIgnored);
}

}  // namespace
