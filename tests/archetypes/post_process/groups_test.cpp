#include <functional>
#include <vector>

#include "archetypes/post_process/post_process_fixture.h"
#include "core/components/drive_component.h"
#include "core/components/group_ui_component.h"
#include "core/components/limit_component.h"
#include "core/components/marker_ui_component.h"
#include "core/components/rigid_component.h"
#include "core/components/solver_ui_component.h"
#include "scene/states/entity_state.h"

namespace {

namespace PostProcess = Tumbra::PostProcess;

using GroupsStep = PostProcessFixture;

/// A marker (and its group, null when it has none) set up, and what the
/// step gives it: the solver's drive multipliers are all 2.
struct GroupsCase {
    const char* name;
    bool inGroup;
    std::function<void(TmMarkerUIComponent&, TmGroupUIComponent*)> setUp;
    bool kinematic;
    float limit;  ///< x, y and z
    float linearStiffness, linearDamping, angularStiffness, angularDamping;
};

TEST_F(GroupsStep, BehaviourMotionAndDriveGainsFollowTheMarkerItsGroupAndTheSolver) {
    auto& m = get<TmSolverUIComponent>(solver);
    m.linearDriveStiffness = m.linearDriveDamping = 2.0f;
    m.angularDriveStiffness = m.angularDriveDamping = 2.0f;
    const std::vector<GroupsCase> cases = {
        {"inherit in no group: dynamic", false,
         [](auto& ui, auto*) { ui.inputType = TmBehaviour::kInherit; }, false, -1, 0, 0, 2, 2},
        {"kinematic in no group", false,
         [](auto& ui, auto*) { ui.inputType = TmBehaviour::kKinematic; }, true, -1, 0, 0, 2, 2},
        {"inherit takes the group's kinematic", true,
         [](auto&, auto* g) { g->inputType = TmBehaviour::kKinematic; }, true, -1, 0, 0, 2, 2},
        {"locked whatever the group says", true,
         [](auto& ui, auto* g) {
             ui.linearMotion = TmMotion::kLocked;
             g->linearMotion = TmMotion::kFree;
         },
         false, -1, 0, 0, 2, 2},
        {"inherited free motion: limits 0 and a linear drive", true,
         [](auto& ui, auto* g) {
             ui.linearMotion = TmMotion::kInherit;
             ui.linearStiffness = 3.0f;
             ui.linearDampingRatio = 0.5f;
             g->linearMotion = TmMotion::kFree;
             g->linearStiffness = 2.0f;
             g->angularStiffness = 4.0f;
             g->angularDampingRatio = 0.25f;
         },
         false, 0, 12, 6, 8, 2},
        {"limited motion without root stiffness: no linear drive", false,
         [](auto& ui, auto*) { ui.linearMotion = TmMotion::kLimited; }, false, -1, 0, 0, 2, 2},
        {"root stiffness keeps a limited linear drive", false,
         [](auto& ui, auto*) {
             ui.linearMotion = TmMotion::kLimited;
             ui.useRootStiffness = true;
         },
         false, -1, 2, 2, 2, 2},
        {"strength: 360 squared and 720 times the ratio", false,
         [](auto& ui, auto*) {
             ui.useStrength = true;
             ui.angularDampingRatio = 0.5f;
         },
         false, -1, 0, 0, 129600.0f * 2, 720.0f * 0.5f * 2},
        {"a negative stiffness gives no drive", false,
         [](auto& ui, auto*) { ui.angularStiffness = -1.0f; }, false, -1, 0, 0, 0, 0},
    };
    for (const GroupsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const entity e = member(c.name);
        TmGroupUIComponent* g = nullptr;
        if (c.inGroup) g = &get<TmGroupUIComponent>(group(c.name, e));
        c.setUp(get<TmMarkerUIComponent>(e), g);
        PostProcess::Groups(solver);
        EXPECT_EQ(get<TmRigidComponent>(e).kinematic, c.kinematic);
        const auto& limit = get<TmLimitComponent>(e);
        EXPECT_EQ(limit.x, c.limit);
        EXPECT_EQ(limit.y, c.limit);
        EXPECT_EQ(limit.z, c.limit);
        const auto& drive = get<TmDriveComponent>(e);
        EXPECT_FLOAT_EQ(drive.linearStiffness, c.linearStiffness);
        EXPECT_FLOAT_EQ(drive.linearDamping, c.linearDamping);
        EXPECT_FLOAT_EQ(drive.angularStiffness, c.angularStiffness);
        EXPECT_FLOAT_EQ(drive.angularDamping, c.angularDamping);
    }
}

TEST_F(GroupsStep, ADisabledGroupPassesNothingOn) {
    const entity g = group("rGroup", marker);
    get<TmGroupUIComponent>(g).inputType = TmBehaviour::kKinematic;
    ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::setEnabled(g, false));
    PostProcess::Groups(solver);
    EXPECT_FALSE(get<TmRigidComponent>(marker).kinematic);
}

}  // namespace
