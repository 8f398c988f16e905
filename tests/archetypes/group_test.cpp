#include <gtest/gtest.h>

#include "archetype_checks.h"
#include "core/components/articulation_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/group_ui_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/marker_ui_component.h"
#include "core/components/order_component.h"
#include "core/components/selectable_component.h"
#include "marker_fixture.h"
#include "simulation/handles/slots.h"

namespace {

using namespace ArchetypeChecks;
namespace Physics = Tumbra::Physics;

class GroupArchetype : public MarkerFixture {
protected:
    void SetUp() override {
        MarkerFixture::SetUp();
        group = make(TmArchetype::kGroup, "rGroup");
    }

    static TmGroupUIComponent& ui(entity e) { return get<TmGroupUIComponent>(e); }

    entity group{};
};

TEST_F(GroupArchetype, CreatesItsComponentsInOrderWithTheirCreationValues) {
    const entity g =
        createsInOrder<TmExportComponent, Tumbra::TmExportMessageComponent, TmSceneComponent,
                       TmOrderComponent, Tumbra::TmArticulationComponent, TmGroupUIComponent,
                       Tumbra::TmRenderDrawableComponent, TmDrawableComponent,
                       TmDrawableChangedComponent, TmMembersChangedComponent, TmSelectableComponent,
                       Physics::AggregateSlot>(TmArchetype::kGroup, "fresh");
    const auto& settings = ui(g);
    const auto& render = get<Tumbra::TmRenderDrawableComponent>(g);
    expectFields({
        {"inputType (inherit until the first start state)", double(settings.inputType), 0.0},
        {"driveSpace", double(settings.driveSpace), 1.0},
        {"selfCollide", double(settings.selfCollide), 0.0},
        {"stiffness", settings.stiffness, 1.0},
        {"dampingRatio", settings.dampingRatio, 1.0},
        {"driveSpaceCustom", settings.driveSpaceCustom, 1.0},
        {"linearMotion (locked)", double(settings.linearMotion), 0.0},
        {"useLinearAngularStiffness", double(settings.useLinearAngularStiffness), 0.0},
        {"angularDampingRatio", settings.angularDampingRatio, 1.0},
        {"render flags", double(render.changed && render.visible), 1.0},
        {"render display type", double(render.displayType), 0.0},
        {"drawable changed", double(get<TmDrawableChangedComponent>(g).value), 1.0},
        {"members changed", double(get<TmMembersChangedComponent>(g).value), 1.0},
        {"selectable", double(get<TmSelectableComponent>(g).value), 1.0},
        {"scene is null", double(get<TmSceneComponent>(g).entity == Tumbra::ecs::null), 1.0},
        {"aggregate slot empty", double(!get<Physics::AggregateSlot>(g)), 1.0},
    });
}

TEST_F(GroupArchetype, TheStartStateCopiesTheSettingsOfAnEnabledGroupOnly) {
    block(group).setBoolean("selfCollide", true);
    block(group).setBoolean("useLinearAngularStiffness", false);
    block(group).setEnum("linearMotion", 2);
    block(group).setScalar("linearStiffness", 2.5);
    block(group).setScalar("linearDampingRatio", 0.25);
    block(group).setScalar("angularStiffness", 4.0);
    block(group).setScalar("angularDampingRatio", 0.5);

    block(group).setBoolean("enabled", false);
    EXPECT_EQ(compute(group, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(stored(group, "startState"), -1) << "a disabled group writes nothing";
    EXPECT_EQ(ui(group).inputType, TmBehaviour::kInherit);
    EXPECT_FALSE(ui(group).selfCollide);
    EXPECT_EQ(ui(group).linearStiffness, 1.0f);

    block(group).setBoolean("enabled", true);
    EXPECT_EQ(compute(group, "startState", host), TmStatus::kSuccess);
    EXPECT_EQ(stored(group, "startState"), 0);
    expectFields({
        {"inputType from the schema", double(ui(group).inputType), 3.0},
        {"selfCollide", double(ui(group).selfCollide), 1.0},
        {"useLinearAngularStiffness", double(ui(group).useLinearAngularStiffness), 0.0},
        {"linearMotion", double(ui(group).linearMotion), 2.0},
        {"linearStiffness", ui(group).linearStiffness, 2.5},
        {"linearDampingRatio", ui(group).linearDampingRatio, 0.25},
        {"angularStiffness", ui(group).angularStiffness, 4.0},
        {"angularDampingRatio", ui(group).angularDampingRatio, 0.5},
    });
    EXPECT_EQ(compute(group, "selfCollide", host), TmStatus::kIgnored);
    EXPECT_EQ(compute(group, "inputStart", host), TmStatus::kIgnored);
}

TEST_F(GroupArchetype, TheStartStatePullsTheMembersFirst) {
    ASSERT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(marker, group));
    block(marker).setScalar("mass", 0.001);
    EXPECT_EQ(host.getInteger(group, "startState"), 0);
    EXPECT_EQ(get<TmMarkerUIComponent>(marker).mass, 0.01f) << "the member's start state ran";
}

TEST_F(GroupArchetype, OnlyAChangeOfSceneMovesTheGroupToASolver) {
    get<TmMembersChangedComponent>(solver).value = false;
    Updates<TmSceneComponent>::watch();
    Updates<TmGroupUIComponent>::watch();
    Updates<TmMembersChangedComponent>::watch();
    block(group).setBoolean("selfCollide", true);
    block(group).setScalar("linearStiffness", 7.0);
    EXPECT_EQ(Updates<TmSceneComponent>::heard + Updates<TmGroupUIComponent>::heard +
                  Updates<TmMembersChangedComponent>::heard,
              0);
    EXPECT_FALSE(ui(group).selfCollide);
    EXPECT_EQ(get<TmSceneComponent>(group).entity, Tumbra::ecs::null);

    ASSERT_EQ(TmStatus::kSuccess, host.addProperty(group, "scene", TmPropertyType::kEntity));
    ASSERT_EQ(TmStatus::kSuccess, host.setEntity(group, "scene", solver, false));
    EXPECT_EQ(get<TmSceneComponent>(group).entity, solver);
    EXPECT_EQ(Updates<TmSceneComponent>::heard, 1);
    EXPECT_TRUE(get<TmMembersChangedComponent>(solver).value);

    // An entity without a member list is kept, and nothing is flagged on it.
    const entity camera = make(TmArchetype::kCamera, "camera");
    Updates<TmMembersChangedComponent>::heard = 0;
    ASSERT_EQ(TmStatus::kSuccess, host.setEntity(group, "scene", camera, false));
    EXPECT_EQ(get<TmSceneComponent>(group).entity, camera);
    EXPECT_EQ(Updates<TmMembersChangedComponent>::heard, 0);
    ASSERT_EQ(TmStatus::kSuccess, host.setEntity(group, "scene", Tumbra::ecs::null, false));
    EXPECT_EQ(get<TmSceneComponent>(group).entity, Tumbra::ecs::null);
}

}  // namespace
