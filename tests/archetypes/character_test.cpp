#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archetype_checks.h"
#include "archetypes/end_effector/end_effector.h"
#include "core/components/articulation_component.h"
#include "core/components/character_description_component.h"
#include "core/components/com_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/drive_component.h"
#include "core/components/end_effector_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/joint_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/order_component.h"
#include "core/components/root_component.h"
#include "core/components/selectable_component.h"
#include "core/math/transform.h"
#include "marker_fixture.h"
#include "scene/entities/entity_printer.h"
#include "scene/hierarchy/parenting.h"
#include "simulation/handles/slots.h"
#include "wbc/system/rbdyn_components.h"
#include "wbc/system/wbc_components.h"

namespace {

using namespace ArchetypeChecks;
namespace Physics = Tumbra::Physics;
namespace Scene = Tumbra::Scene;
using Tumbra::TmEndEffectorComponent;
using Tumbra::Math::Vector3d;

class CharacterArchetype : public MarkerFixture {
protected:
    void SetUp() override {
        MarkerFixture::SetUp();
        ASSERT_EQ(TmStatus::kSuccess,
                  Tumbra::Logging::setLevel(TmLoggingLevel::kTrace, TmLoggingName::kDefault));
        character = make(TmArchetype::kCharacter, "rCharacter");
    }

    /// A marker member of the character.
    entity bone(const std::string& name) const {
        const entity e = make(TmArchetype::kMarker, name);
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(e, character));
        return e;
    }

    entity root() const { return get<TmRootComponent>(character).entity; }

    int count(const std::string& text) const {
        const std::string log = records();
        int n = 0;
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    }

    entity character{};
};

using EndEffectorArchetype = CharacterArchetype;

TEST_F(CharacterArchetype, CreatesItsComponentsInOrderWithTheirCreationValues) {
    const entity c =
        createsInOrder<TmExportComponent, Tumbra::TmExportMessageComponent, TmSceneComponent,
                       TmOrderComponent, TmRootComponent, Tumbra::TmArticulationComponent,
                       TmCharacterDescriptionComponent, Tumbra::TmRenderDrawableComponent,
                       TmDrawableComponent, TmDrawableChangedComponent, TmSelectableComponent,
                       Tumbra::TmComComponent, Tumbra::RbdynComponent,
                       Tumbra::WbcQpProblemComponent>(TmArchetype::kCharacter, "fresh");
    const auto& d = get<TmCharacterDescriptionComponent>(c);
    expectFields({
        {"flag", double(d.enabled), 1.0},
        {"substeps", double(d.substeps), 2.0},
        {"maxTime (not the schema's 0.01)", d.maxTime, 0.1},
        {"maxIterations", double(d.maxIterations), 100.0},
        {"directTrackingTaskWeight", d.directTrackingTaskWeight, 0.001},
        {"directTrackingTaskWeightControllable", d.directTrackingTaskWeightControllable, 10.0},
        {"comAccelerationTaskWeight", d.comAccelerationTaskWeight, 100.0},
        {"comTargetType", double(d.comTargetType), 1.0},
        {"balanceTrackRatio", d.balanceTrackRatio, 0.5},
        {"comIgnoreHeight", double(d.comIgnoreHeight), 1.0},
        {"comKp.z", d.comKp.z, 20.0},
        {"comKd.x", d.comKd.x, 8.0},
        {"root is null", double(get<TmRootComponent>(c).entity == Tumbra::ecs::null), 1.0},
        {"drawable changed", double(get<TmDrawableChangedComponent>(c).value), 1.0},
        {"multibody records", double(TmRegistry.all_of<RbdynIsInitialised>(c)), 1.0},
        {"control records", double(TmRegistry.all_of<WbcIsInitialised>(c)), 1.0},
    });
}

TEST_F(CharacterArchetype, TheRootIsTheOneParentlessMarker) {
    struct Case {
        const char* name;
        int parentless;  ///< markers without a parent
        int found;       ///< "Found root" lines
        bool warned;
        bool nullRoot;
    };
    const Case cases[] = {
        {"no markers", 0, 0, false, true},
        {"one root under which a child hangs", 1, 1, false, false},
        {"two parentless markers", 2, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out.str("");
        character = make(TmArchetype::kCharacter, c.name);
        std::vector<entity> roots;
        for (int i = 0; i < c.parentless; ++i) roots.push_back(bone("root" + std::to_string(i)));
        if (!roots.empty()) {
            ASSERT_EQ(TmStatus::kSuccess, Scene::setParent(bone("child"), roots[0]));
        }
        EXPECT_EQ(host.getInteger(character, "startState"), 0);
        EXPECT_EQ(count("[trace] Found root "), c.found) << records();
        if (!roots.empty()) {
            EXPECT_EQ(count("Found root " + Scene::describe(roots[0]) + " in character " +
                            Scene::describe(character)),
                      1)
                << records();
        }
        EXPECT_EQ(count("[warning] Character " + Scene::describe(character) +
                        " has more than 1 root, this is invalid."),
                  c.warned ? 1 : 0)
            << records();
        EXPECT_EQ(root() == Tumbra::ecs::null, c.nullRoot);
        if (!c.nullRoot) {
            EXPECT_EQ(root(), roots[0]);
        }
    }
}

TEST_F(CharacterArchetype, TheStartStateCopiesTheSettingsOfAnEnabledCharacter) {
    TmPropertyBlock& b = block(character);
    b.setInteger("substeps", 7);
    b.setTime("maxTime", 0.25);
    b.setBoolean("enableExternalForces", true);
    b.setScalar("directTrackingTaskWeightFeet", 3.0);
    b.setEnum("comTargetType", 0);
    b.setScalar3("comKp", Vector3d(1, 2, 3));
    b.setLinear3("comManualTarget", Vector3d(4, 5, 6));
    b.setScalar("balanceTrackRatio", 0.75);
    b.setBoolean("enabled", false);
    EXPECT_EQ(compute(character, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(stored(character, "startState"), -1);
    EXPECT_EQ(get<TmCharacterDescriptionComponent>(character).substeps, 2) << "disabled";

    b.setBoolean("enabled", true);
    EXPECT_EQ(compute(character, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(stored(character, "startState"), 0);
    const auto& d = get<TmCharacterDescriptionComponent>(character);
    expectFields({
        {"substeps", double(d.substeps), 7.0},
        {"maxTime", d.maxTime, 0.25},
        {"maxIterations from the schema", double(d.maxIterations), 100.0},
        {"enableExternalForces", double(d.enableExternalForces), 1.0},
        {"directTrackingTaskWeightFeet", d.directTrackingTaskWeightFeet, 3.0},
        {"comTargetType", double(d.comTargetType), 0.0},
        {"comKp.y", d.comKp.y, 2.0},
        {"comManualTarget.z", d.comManualTarget.z, 6.0},
        {"balanceTrackRatio", d.balanceTrackRatio, 0.75},
    });
    EXPECT_EQ(compute(character, "inputStart", host), TmStatus::kIgnored);
    EXPECT_EQ(compute(character, "substeps", host), TmStatus::kIgnored);
}

TEST_F(EndEffectorArchetype, CreatesItsComponentsInOrderWithTheirCreationValues) {
    const entity e =
        createsInOrder<TmExportComponent, Tumbra::TmExportMessageComponent, TmOrderComponent,
                       TmJointComponent, TmSceneComponent, TmCharacterComponent, TmDriveComponent,
                       Tumbra::TmRenderDrawableComponent, TmDrawableComponent,
                       TmDrawableChangedComponent, TmDriveDrawableComponent, TmSelectableComponent,
                       TmEndEffectorComponent, Physics::DistanceJointSlot, Physics::D6JointSlot,
                       Physics::DynamicBodySlot>(TmArchetype::kEndEffector, "fresh");
    const auto& eef = get<TmEndEffectorComponent>(e);
    const auto& drive = get<TmDriveComponent>(e);
    expectFields({
        {"type (off until the first start state)", double(eef.type), 0.0},
        {"contactSurfacePoint4.x", eef.contactSurfacePoint4.x, 0.0},
        {"linearStiffnessXYZ.x", eef.linearStiffnessXYZ.x, 20.0},
        {"angularStiffnessXYZ.z", eef.angularStiffnessXYZ.z, 20.0},
        {"linearDampingXYZ.y", eef.linearDampingXYZ.y, 8.0},
        {"angularDampingXYZ.x", eef.angularDampingXYZ.x, 8.0},
        {"linearWeightXYZ.z", eef.linearWeightXYZ.z, 1.0},
        {"angularWeightXYZ.y", eef.angularWeightXYZ.y, 1.0},
        {"drive as a marker's: worldspace", double(drive.worldspace), 0.0},
        {"drive as a marker's: linearStiffness", drive.linearStiffness, 10000.0},
        {"joint disableCollision", double(get<TmJointComponent>(e).disableCollision), 1.0},
        {"drawable changed", double(get<TmDrawableChangedComponent>(e).value), 0.0},
        {"selectable", double(get<TmSelectableComponent>(e).value), 1.0},
        {"no multibody or control records",
         double(TmRegistry.any_of<RbdynIsInitialised, WbcIsInitialised>(e)), 0.0},
    });
}

TEST_F(EndEffectorArchetype, WeightsBecomeFactorsOfTheirTriples) {
    struct Case {
        double weight;
        double factor;
    };
    const Case cases[] = {{1.0, 0.9}, {2.0, 9.9},  {0.5, 0.31622776601683794 - 0.1},
                          {0.1, 0.0}, {0.05, 0.0}, {-3.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        const entity e = make(TmArchetype::kEndEffector, "effector");
        block(e).setScalar("linearWeight", c.weight);
        block(e).setScalar3("linearWeightXYZ", Vector3d(1, 2, 3));
        block(e).setScalar("angularWeight", c.weight);
        EXPECT_EQ(compute(e, "startState", host), TmStatus::kSuccess);
        const auto& eef = get<TmEndEffectorComponent>(e);
        EXPECT_NEAR(eef.linearWeightXYZ.x, c.factor, 1e-12);
        EXPECT_NEAR(eef.linearWeightXYZ.z, 3.0 * c.factor, 1e-12);
        EXPECT_NEAR(eef.angularWeightXYZ.y, c.factor, 1e-12);
    }
    EXPECT_EQ(Tumbra::weightFactor(double{0.1f}), 0.0) << "the single-precision 0.1";
    EXPECT_GT(Tumbra::weightFactor(0.1000001), 0.0);
}

TEST_F(EndEffectorArchetype, StiffnessesScaleTheTriplesAndDampingRatiosTheirRoots) {
    const entity e = make(TmArchetype::kEndEffector, "effector");
    block(e).setScalar("linearStiffness", 4.0);
    block(e).setScalar("linearDampingRatio", 0.5);
    block(e).setScalar("angularStiffness", 9.0);
    block(e).setScalar("angularDampingRatio", 2.0);
    block(e).setScalar3("angularDampingXYZ", Vector3d(1, 2, 3));
    Tumbra::Math::Matrix4d target = Tumbra::Math::scalingMatrix(Vector3d(2, 3, 4));
    Tumbra::Math::setTranslation(target, Vector3d(5, 6, 7));
    block(e).setMatrix("targetMatrix", target);
    EXPECT_EQ(compute(e, "startState", host), TmStatus::kSuccess);
    const auto& eef = get<TmEndEffectorComponent>(e);
    EXPECT_EQ(eef.linearStiffnessXYZ, Vector3d(400, 400, 400));
    EXPECT_EQ(eef.linearDampingXYZ, Vector3d(200, 200, 200));
    EXPECT_EQ(eef.angularStiffnessXYZ, Vector3d(900, 900, 900));
    EXPECT_EQ(eef.angularDampingXYZ, Vector3d(12, 24, 36)) << "2 x 2 x sqrt(9) = 12";
    const Tumbra::Math::Matrix4d expected = Tumbra::Math::translationMatrix(Vector3d(5, 6, 7));
    EXPECT_EQ(get<TmDriveComponent>(e).target, expected) << "the target without its scale";
    EXPECT_EQ(stored(e, "startState"), 0);
}

TEST_F(EndEffectorArchetype, ATypeChangeReadsTheCornersOfAnAreaAndRebuildsTheControlOnce) {
    const entity e = make(TmArchetype::kEndEffector, "effector");
    ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(e, character));
    // The stand-in of whole-body control tags the character at each call.
    Updates<EndEffectorChanged>::watch();
    TmRegistry.on_construct<EndEffectorChanged>().connect<&Updates<EndEffectorChanged>::hear>();
    const Vector3d corner(1, 2, 3);
    block(e).setLinear3("contactSurfacePoint1", corner);
    block(e).setLinear3("contactSurfacePoint4", -corner);
    auto& eef = get<TmEndEffectorComponent>(e);
    struct Step {
        const char* name;
        short type;
        int calls;  ///< of eefChanged so far
        Vector3d point1;
    };
    const Step steps[] = {
        {"0 to the schema's 1", 1, 1, Vector3d(0)},
        {"1 again", 1, 1, Vector3d(0)},
        {"1 to 3 reads the corners", 3, 2, corner},
        {"3 again", 3, 2, corner},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        block(e).setEnum("type", step.type);
        EXPECT_EQ(compute(e, "startState", host), TmStatus::kSuccess);
        EXPECT_EQ(Updates<EndEffectorChanged>::heard, step.calls);
        EXPECT_EQ(eef.type, TmEndEffectorComponent::Type{step.type});
        EXPECT_EQ(eef.contactSurfacePoint1, step.point1);
    }
    EXPECT_EQ(eef.contactSurfacePoint4, -corner);
    EXPECT_TRUE(TmRegistry.all_of<EndEffectorChanged>(character));

    // Corners stay as they were while the type is not an area.
    block(e).setLinear3("contactSurfacePoint1", Vector3d(9));
    block(e).setEnum("type", 2);
    EXPECT_EQ(compute(e, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(eef.contactSurfacePoint1, corner);
    EXPECT_EQ(Updates<EndEffectorChanged>::heard, 3);
}

TEST_F(EndEffectorArchetype, ADisabledEndEffectorWritesNothing) {
    const entity e = make(TmArchetype::kEndEffector, "effector");
    block(e).setBoolean("enabled", false);
    block(e).setScalar("linearStiffness", 4.0);
    EXPECT_EQ(compute(e, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(stored(e, "startState"), -1);
    EXPECT_EQ(get<TmEndEffectorComponent>(e).type, TmEndEffectorComponent::kOff);
    EXPECT_EQ(get<TmEndEffectorComponent>(e).linearStiffnessXYZ, Vector3d(20.0));
    EXPECT_EQ(compute(e, "type", host), TmStatus::kIgnored);
}

}  // namespace
