#include <cstdint>
#include <vector>

#include "archetypes/post_process/post_process_fixture.h"
#include "core/components/distance_joint_component.h"
#include "core/components/distance_joint_ui_component.h"
#include "core/components/drive_component.h"
#include "core/components/group_ui_component.h"
#include "core/components/joint_component.h"
#include "core/components/limit_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/note_event_lists.h"
#include "core/components/pin_joint_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_component.h"
#include "core/components/solver_ui_component.h"
#include "core/components/time_component.h"
#include "core/context/emplace_each.h"
#include "core/events/events.h"
#include "scene/states/entity_state.h"

namespace {

namespace PostProcess = Tumbra::PostProcess;

using MemberSettings = PostProcessFixture;

TEST_F(MemberSettings, DrivesTakeTheForceLimitsAndLimitsTheChildsGains) {
    auto& settings = get<TmSolverComponent>(solver);
    settings.maxLinearDriveForce = 50.0f;
    settings.maxAngularDriveForce = 70.0f;
    auto& m = get<TmSolverUIComponent>(solver);
    m.linearLimitStiffness = 2.0f;
    m.linearLimitDamping = 3.0f;
    m.angularLimitStiffness = 5.0f;
    m.angularLimitDamping = 7.0f;
    auto& ui = get<TmMarkerUIComponent>(marker);
    ui.limitStiffness = 10.0f;
    ui.limitDampingRatio = 0.5f;
    get<TmJointComponent>(marker).child = marker;
    const entity orphan = member("orphan");  // its joint names no child
    PostProcess::Drives(solver);
    PostProcess::Limits(solver);
    const auto& drive = get<TmDriveComponent>(marker);
    EXPECT_EQ(drive.maxLinearForce, 50.0f);
    EXPECT_EQ(drive.maxAngularForce, 70.0f);
    const auto& limit = get<TmLimitComponent>(marker);
    EXPECT_EQ(limit.linearStiffness, 20.0f);
    EXPECT_EQ(limit.linearDamping, 15.0f);
    EXPECT_EQ(limit.angularStiffness, 50.0f);
    EXPECT_EQ(limit.angularDamping, 35.0f);
    EXPECT_EQ(get<TmLimitComponent>(orphan).linearStiffness, TmLimitComponent{}.linearStiffness);
}

TEST_F(MemberSettings, PinDrivesScaleTheirSettingsByTheConstraintMultipliers) {
    const entity pin = make(TmArchetype::kPinConstraint, "pin");
    ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(pin, solver));
    auto& m = get<TmSolverUIComponent>(solver);
    m.linearConstraintStiffness = 100.0f;
    m.linearConstraintDamping = 10.0f;
    m.angularConstraintStiffness = 1000.0f;
    m.angularConstraintDamping = 20.0f;
    auto& ui = get<TmPinJointUIComponent>(pin);
    ui = {2.0f, 0.5f, 3.0f, 0.25f, Tumbra::Math::Vector3f(1, 0, 1), 0.5f, 0.75f};
    PostProcess::PinConstraints(solver);
    const auto& drive = get<TmDriveComponent>(pin);
    EXPECT_EQ(drive.linearStiffness, 200.0f);
    EXPECT_EQ(drive.linearDamping, 0.5f * 2.0f * 10.0f);
    EXPECT_EQ(drive.angularStiffness, 3000.0f);
    EXPECT_EQ(drive.angularDamping, 0.25f * 3.0f * 20.0f);
    EXPECT_EQ(drive.linearAmount, Tumbra::Math::Vector3f(1, 0, 1));
    EXPECT_EQ(drive.angularAmountSwing, 0.5f);
    EXPECT_EQ(drive.angularAmountTwist, 0.75f);
}

TEST_F(MemberSettings, ADistanceFromTheStartIsTheRestDistanceOfTheAnchorsTimesTheScale) {
    const entity other = member("other");
    rest(marker, at(Vector3d(0, 10, 0)));
    rest(other, at(Vector3d(3, 10, 0)));
    const entity constraint = make(TmArchetype::kDistanceConstraint, "rope");
    ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(constraint, solver));
    auto& joint = get<TmJointComponent>(constraint);
    joint.parent = marker;
    joint.child = other;
    joint.parentFrame = at(Vector3d(0, 0, 4));  // the anchors 3 by 4 apart
    auto& distance = get<TmDistanceJointComponent>(constraint);
    distance.scale = 2.0f;
    get<TmDistanceJointUIComponent>(constraint) = {0.5f, 0.1f};
    auto& m = get<TmSolverUIComponent>(solver);
    m.linearConstraintStiffness = 10.0f;
    m.linearConstraintDamping = 4.0f;
    for (const TmDistanceMethod method :
         {TmDistanceMethod::kMinimum, TmDistanceMethod::kFromStart}) {
        SCOPED_TRACE(static_cast<int>(method));
        distance.method = method;
        PostProcess::DistanceConstraints(solver);
        EXPECT_EQ(distance.stiffness, 5.0f);
        EXPECT_FLOAT_EQ(distance.damping, 0.1f * 0.5f * 4.0f);
        EXPECT_EQ(distance.minimum, method == TmDistanceMethod::kFromStart ? 10.0f : 0.0f);
        EXPECT_EQ(distance.maximum, method == TmDistanceMethod::kFromStart ? 10.0f : 0.0f);
    }
}

/// A marker's collision group in a group, and what it becomes.
struct CollisionCase {
    const char* name;
    bool selfCollide;
    bool groupEnabled;
    std::int32_t own;
    std::int64_t expected;  ///< kGroupId: the group's id plus 256
};

constexpr std::int64_t kGroupId = -256;

TEST_F(MemberSettings, GroupedMarkersShareTheGroupIdPlus256UnlessTheyCollideWithEachOther) {
    const std::vector<CollisionCase> cases = {
        {"own 0, no self collision", false, true, 0, kGroupId},
        {"own 5 stays", false, true, 5, 5},
        {"own -1 gives 0", false, true, -1, 0},
        {"own 0 with self collision", true, true, 0, 0},
        // A disabled group leaves its markers to the last pass of Markers.
        {"disabled group", false, false, 0, 77},
    };
    for (const CollisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const entity a = member(c.name);
        const entity b = member(c.name);
        const entity g = group(c.name, a);
        ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(b, g));
        get<TmGroupUIComponent>(g).selfCollide = c.selfCollide;
        if (!c.groupEnabled) {
            ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::setEnabled(g, false));
        }
        for (const entity e : {a, b}) {
            get<TmMarkerUIComponent>(e).collisionGroup = c.own;
            get<TmRigidComponent>(e).collisionGroup = 77;
        }
        PostProcess::CollisionGroups(solver);
        const std::int64_t expected =
            c.expected == kGroupId ? static_cast<std::int64_t>(static_cast<std::uint32_t>(g)) + 256
                                   : c.expected;
        for (const entity e : {a, b}) EXPECT_EQ(get<TmRigidComponent>(e).collisionGroup, expected);
    }
}

std::vector<TmInstrumentEvent> gHeard;
void hear(TmInstrumentEvent& event) {
    gHeard.push_back(event);
}

/// An instrument member of the solver, with an event and a value change
/// gathered, and a listener for what is delivered.
class InstrumentsStep : public PostProcessFixture {
protected:
    void SetUp() override {
        PostProcessFixture::SetUp();
        instrument = make(TmArchetype::kInstrument, "drums");
        ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(instrument, solver));
        TmInstrumentEvent on;
        on.type = TmNoteEventType::kNoteOn;
        on.time = 3.0;
        TmInstrumentEvent change;
        change.type = TmNoteEventType::kValueChange;
        change.time = 4.0;
        Tumbra::emplaceMissing<TmInstrumentEvents>(instrument) = {{on}, {change}};
        get<TmTimeComponent>(solver).frameDuration = 0.5f;
        gHeard.clear();
        TmOn<TmInstrumentEvent>().connect<&hear>();
    }
    void TearDown() override {
        TmOn<TmInstrumentEvent>().disconnect<&hear>();
        PostProcessFixture::TearDown();
    }
    entity instrument{};
};

TEST_F(InstrumentsStep, SteppingForwardDeliversTheEventsOnlyAndRewindingTheValueChangesToo) {
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "forward" : "rewind");
        gHeard.clear();
        PostProcess::Instruments(solver, forward);
        ASSERT_EQ(gHeard.size(), forward ? 1u : 2u);
        EXPECT_EQ(gHeard[0].type, TmNoteEventType::kNoteOn);
        if (!forward) {
            EXPECT_EQ(gHeard[1].type, TmNoteEventType::kValueChange);
        }
        for (const TmInstrumentEvent& e : gHeard) {
            EXPECT_EQ(e.scene, solver);
            EXPECT_EQ(e.substep, 0);
            EXPECT_EQ(e.dt, 0.5);
        }
        const auto& kept = get<TmInstrumentEvents>(instrument);
        EXPECT_EQ(kept.events.size(), 1u);
        EXPECT_EQ(kept.events[0].scene, Tumbra::ecs::null);
    }
}

TEST_F(InstrumentsStep, AResetGoesToEachInstrumentWithATypeName) {
    PostProcess::InstrumentsReset(solver);
    EXPECT_TRUE(gHeard.empty());
    EXPECT_FALSE(logged("Emitting kInstrumentReset"));

    ASSERT_EQ(TmStatus::kSuccess, host.setString(instrument, "typeName", "Snare", false));
    PostProcess::InstrumentsReset(solver);
    ASSERT_EQ(gHeard.size(), 1u);
    EXPECT_EQ(gHeard[0].type, TmNoteEventType::kInstrumentReset);
    EXPECT_EQ(gHeard[0].instrument, instrument);
    EXPECT_EQ(gHeard[0].instrumentName, "Snare");
    EXPECT_EQ(gHeard[0].time, 0.0);
    EXPECT_EQ(gHeard[0].dt, 0.0);
    EXPECT_TRUE(logged("Emitting kInstrumentReset to Snare")) << records();
}

}  // namespace
