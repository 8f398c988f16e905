#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archetypes/solver/solver.h"
#include "core/buffers/buffer_component.h"
#include "core/components/change_flags.h"
#include "core/components/color_component.h"
#include "core/components/culled_component.h"
#include "core/components/default_characters_component.h"
#include "core/components/drawable_changed_component.h"
#include "core/components/drawable_component.h"
#include "core/components/export_component.h"
#include "core/components/export_message_component.h"
#include "core/components/fields_component.h"
#include "core/components/lod_component.h"
#include "core/components/marker_drawables.h"
#include "core/components/members_dirty.h"
#include "core/components/order_component.h"
#include "core/components/rest_component.h"
#include "core/components/root_component.h"
#include "core/components/scale_component.h"
#include "core/components/selectable_component.h"
#include "core/components/solver_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/components/solver_ui_component.h"
#include "core/components/time_component.h"
#include "core/context/application_state.h"
#include "core/ecs/construction_order.h"
#include "core/events/events.h"
#include "scene/archetype/base_components.h"
#include "scene/connections/member_caches.h"
#include "scene/graph/scene_graph.h"
#include "scene/states/destruction.h"
#include "scene/states/dirty.h"
#include "scene/states/states_fixture.h"
#include "simulation/handles/slots.h"

namespace {

using Tumbra::ecs::entity;

using Tumbra::TmSolver;
namespace Scene = Tumbra::Scene;

/// A field of a fresh solver and the value it must have.
struct Field {
    const char* name;
    double actual;
    double expected;
};

class SolverArchetype : public StatesFixture {
protected:
    template <typename T>
    static T& get(entity e) {
        return TmRegistry.get<T>(e);
    }
};

TEST_F(SolverArchetype, CreatesItsComponentsInOrderWithTheirCreationValues) {
    const std::vector<std::string> order = ConstructionOrder::watch<
        TmExportComponent, Tumbra::TmExportMessageComponent, TmOrderComponent, TmSceneComponent,
        Tumbra::TmNewSceneComponent, TmTimeComponent, TmSolverDrawableComponent, TmSolverComponent,
        TmSolverUIComponent, TmDefaultCharactersComponent, Tumbra::TmAnimationBufferComponent,
        Tumbra::TmSimulationBufferComponent, Tumbra::TmOutputBufferComponent,
        Tumbra::TmBufferChangedComponent, TmRootsComponent, TmFieldsComponent,
        TmFieldsDrawableComponent, TmColorComponent, Tumbra::TmRenderDrawableComponent,
        TmDrawableComponent, TmRestComponent, TmScaleComponent, Tumbra::TmFieldsChangedComponent,
        Tumbra::TmRootChangedComponent, TmDrawableChangedComponent, TmMembersChangedComponent,
        Tumbra::TmSolverChangedComponent, Tumbra::TmScaleChangedComponent, TmSelectableComponent,
        TmMembersDirty, TmSceneRenderComponent, Tumbra::Physics::SceneSlot>();
    ConstructionOrder::gHeard.clear();
    const entity s = make(TmArchetype::kSolver, "fresh");
    EXPECT_EQ(ConstructionOrder::gHeard, order);

    const auto& time = get<TmTimeComponent>(s);
    const auto& settings = get<TmSolverComponent>(s);
    const auto& ui = get<TmSolverUIComponent>(s);
    const auto& drawing = get<TmSolverDrawableComponent>(s);
    const auto& render = get<Tumbra::TmRenderDrawableComponent>(s);
    const Field fields[] = {
        {"time.previousFrame", double(time.previousFrame), 2147483647.0},
        {"time.startFrame", double(time.startFrame), 1.0},
        {"time.frameCount", double(time.frameCount), 10.0},
        {"time.frameDuration", time.frameDuration, 1.0f / 24.0f},
        {"time.currentFrame", double(time.currentFrame), 0.0},
        {"settings.substeps", double(settings.substeps), 4.0},
        {"settings.airDensity", settings.airDensity, 1.0},
        {"settings.type", double(settings.type), 1.0},
        {"settings.populationParallel", double(settings.populationParallel), 1.0},
        {"settings.bounceThresholdVelocity", settings.bounceThresholdVelocity, 1.0},
        {"settings.gravity.y", settings.gravity.y, -9.82},
        {"ui.gravity.y", ui.gravity.y, -982.0},
        {"ui.contactDamping", ui.contactDamping, 1000.0},
        {"ui.linearLimitStiffness", ui.linearLimitStiffness, 1e9},
        {"drawing.drawGhostsPast", double(drawing.drawGhostsPast), 3.0},
        {"drawing.drawGhostsFuture", double(drawing.drawGhostsFuture), 3.0},
        {"drawing.drawGhostsIncrement", double(drawing.drawGhostsIncrement), 5.0},
        {"drawing.drawContacts", double(drawing.drawContacts), 0.0},
        {"drawing.drawLimits", double(drawing.drawLimits), 1.0},
        {"drawable.displayType", double(get<TmDrawableComponent>(s).displayType), 3.0},
        {"render.changed and visible", double(render.changed && render.visible), 1.0},
        {"render.displayType", double(render.displayType), 0.0},
        {"new scene", double(get<Tumbra::TmNewSceneComponent>(s).value), 0.0},
        {"buffer changed", double(get<Tumbra::TmBufferChangedComponent>(s).value), 1.0},
        {"fields changed", double(get<Tumbra::TmFieldsChangedComponent>(s).value), 1.0},
        {"root changed", double(get<Tumbra::TmRootChangedComponent>(s).value), 1.0},
        {"drawable changed", double(get<TmDrawableChangedComponent>(s).value), 1.0},
        {"members changed", double(get<TmMembersChangedComponent>(s).value), 1.0},
        {"solver changed", double(get<Tumbra::TmSolverChangedComponent>(s).value), 0.0},
        {"scale changed", double(get<Tumbra::TmScaleChangedComponent>(s).value), 1.0},
        {"scene render", double(get<TmSceneRenderComponent>(s).value), 1.0},
        {"selectable", double(get<TmSelectableComponent>(s).value), 1.0},
        {"members dirty", double(get<TmMembersDirty>(s).value), double(0x7fffffff)},
        {"animation samples", double(get<Tumbra::TmAnimationBufferComponent>(s).size()), 0.0},
        {"simulation samples", double(get<Tumbra::TmSimulationBufferComponent>(s).size()), 0.0},
        {"output index", double(get<Tumbra::TmOutputBufferComponent>(s).currentIndex), 0.0},
        {"scene slot empty", double(!get<Tumbra::Physics::SceneSlot>(s)), 1.0},
        {"no solver above", double(get<TmSceneComponent>(s).entity == Tumbra::ecs::null), 1.0},
        {"force mode", double(get<TmFieldsComponent>(s).forceMode), 0.0},
    };
    for (const Field& field : fields) EXPECT_EQ(field.actual, field.expected) << field.name;
}

TEST_F(SolverArchetype, ReadsTheInterfaceScalesFromTheHostsOptions) {
    host.setScalarOption("scale", 1.5);
    host.setScalarOption("dpiScale", 2.0);
    host.setScalarOption("resolutionScaleFactor", 0.5);
    (void)make(TmArchetype::kSolver, "scaled");
    const auto& app = TmGlobals->get<TmApplicationStateComponent>();
    EXPECT_EQ(app.globalScale, 1.5);
    EXPECT_EQ(app.dpiScale, 2.0);
    EXPECT_EQ(app.resolutionScale, 0.5);
}

/// The solver's markers, their levels of detail and the members step.
class SolverMembers : public SolverArchetype {
protected:
    entity member(const std::string& name) {
        const entity e = make(TmArchetype::kMarker, name);
        EXPECT_EQ(TmStatus::kSuccess, Scene::assign(e, solver));
        return e;
    }

    void step() {
        TmRegistry.replace<TmMembersChangedComponent>(solver, true);
        TmSolver::computeMembers(solver);
    }
};

TEST_F(SolverMembers, TheLevelOfDetailCullsMarkersByTheirOperator) {
    struct Case {
        std::int16_t op;
        std::uint32_t level;
        std::uint32_t lod;
        bool culled;
    };
    const Case cases[] = {
        {0, 2, 0, true},  {0, 2, 1, true}, {0, 2, 2, false}, {0, 2, 3, false}, {1, 2, 1, false},
        {1, 2, 2, false}, {1, 2, 3, true}, {2, 2, 2, false}, {2, 2, 3, true},  {3, 2, 2, true},
        {3, 2, 3, false}, {7, 2, 0, true}, {7, 2, 2, true},  {7, 0, 16, true}, {-1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("op " + std::to_string(c.op) + ", level " + std::to_string(c.level) +
                     ", lod " + std::to_string(c.lod));
        get<TmSolverComponent>(solver).lod = c.lod;
        get<TmLodComponent>(marker) = TmLodComponent{.op = TmLodOp{c.op}, .level = c.level};
        step();
        EXPECT_EQ(TmRegistry.all_of<TmCulledComponent>(marker), c.culled);
        EXPECT_FALSE(get<TmMembersChangedComponent>(solver).value);
    }
}

TEST_F(SolverMembers, SoftRemovedMembersAreSkippedByNumbersAndDrawables) {
    const entity second = member("second");
    const entity third = member("third");
    get<TmRemovedComponent>(second).value = true;
    for (const entity e : {marker, second, third}) {
        get<TmDrawableChangedComponent>(e).value = false;
        get<TmOrderComponent>(e).value = 99;
    }
    get<Tumbra::TmRootChangedComponent>(solver).value = false;
    get<Tumbra::TmBufferChangedComponent>(solver).value = false;
    step();
    EXPECT_EQ(get<TmOrderComponent>(third).value, get<TmOrderComponent>(marker).value + 1);
    EXPECT_EQ(get<TmOrderComponent>(second).value, 99);
    EXPECT_TRUE(get<TmDrawableChangedComponent>(marker).value);
    EXPECT_FALSE(get<TmDrawableChangedComponent>(second).value);
    EXPECT_TRUE(get<TmDrawableChangedComponent>(third).value);
    EXPECT_TRUE(get<Tumbra::TmRootChangedComponent>(solver).value);
    EXPECT_TRUE(get<Tumbra::TmBufferChangedComponent>(solver).value);
}

TEST_F(SolverMembers, TheMembersStepRunsOnlyWhenTheMembersChanged) {
    get<TmOrderComponent>(marker).value = 99;
    get<TmMembersChangedComponent>(solver).value = false;
    TmSolver::computeMembers(solver);
    EXPECT_EQ(get<TmOrderComponent>(marker).value, 99);
}

TEST_F(SolverMembers, OnlyASceneGraphTopologyChangeFlagsEveryContainer) {
    const entity group = make(TmArchetype::kGroup, "group");
    (void)group;
    auto flagged = [] {
        std::vector<entity> set;
        TmRegistry.storage<TmMembersChangedComponent>().each(
            [&](entity e, const TmMembersChangedComponent& flag) {
                if (flag.value) set.push_back(e);
            });
        return set;
    };
    TmRegistry.storage<TmMembersChangedComponent>().each(
        [](TmMembersChangedComponent& flag) { flag.value = false; });
    TmEmit<TmTopologyChangedEvent>(&TmGlobals->get<TmDependencyGraph>());
    EXPECT_TRUE(flagged().empty());
    TmEmit<TmTopologyChangedEvent>(&TmGlobals->get<TmSceneGraph>());
    EXPECT_EQ(flagged().size(), TmRegistry.storage<TmMembersChangedComponent>().size());
    EXPECT_GE(flagged().size(), 3u) << "both solvers and the group";
}

TEST_F(SolverMembers, EveryWriteOfTheMembersFlagMarksTheReaders) {
    ASSERT_EQ(TmStatus::kSuccess,
              Tumbra::Logging::setLevel(TmLoggingLevel::kTrace, TmLoggingName::kSolver));
    ASSERT_EQ(TmStatus::kSuccess, Scene::setClean(solver, TmDirty::kAny));
    get<TmMembersDirty>(solver).value = TmMembersDirty::kNone;
    out.str("");
    TmRegistry.replace<TmMembersChangedComponent>(solver, false);
    EXPECT_TRUE(Scene::isDirty(solver, TmDirty::kMembersChanged));
    EXPECT_EQ(get<TmMembersDirty>(solver).value, TmMembersDirty::kAll);
    EXPECT_NE(records().find("[Solver] [trace] Members changed"), std::string::npos) << records();

    // Once marked, only the readers' bits are set again.
    get<TmMembersDirty>(solver).value = TmMembersDirty::kNone;
    out.str("");
    TmRegistry.replace<TmMembersChangedComponent>(solver, true);
    EXPECT_EQ(get<TmMembersDirty>(solver).value, TmMembersDirty::kAll);
    EXPECT_EQ(records().find("Members changed"), std::string::npos);

    TmRegistry.replace<Tumbra::TmBufferChangedComponent>(solver, true);
    EXPECT_TRUE(Scene::isDirty(solver, TmDirty::kBufferResized));
    EXPECT_NE(records().find("[Solver] [trace] Buffer resized"), std::string::npos) << records();

    // A marker's flags are not a solver's.
    TmRegistry.emplace<TmMembersChangedComponent>(marker, false);
    TmRegistry.replace<TmMembersChangedComponent>(marker, true);
    EXPECT_FALSE(TmRegistry.all_of<TmMembersDirty>(marker));
}

TEST_F(SolverArchetype, ItsDestructionTakesItsLiveDefaultCharactersAlong) {
    const entity solver = make(TmArchetype::kSolver, "owner");
    const entity kept = make(TmArchetype::kCharacter, "kept");
    const entity gone = make(TmArchetype::kCharacter, "gone");
    const entity other = make(TmArchetype::kCharacter, "other");
    get<TmDefaultCharactersComponent>(solver).entities = {gone, kept};
    ASSERT_EQ(Scene::destroyNow(gone), TmStatus::kSuccess);
    ASSERT_EQ(Scene::destroyNow(solver), TmStatus::kSuccess);
    EXPECT_FALSE(TmRegistry.valid(kept));
    EXPECT_TRUE(TmRegistry.valid(other));
}

}  // namespace
