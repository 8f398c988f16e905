#include <gtest/gtest.h>

#include <functional>

#include "archetypes/solver/host_state.h"
#include "core/components/change_flags.h"
#include "core/components/solver_component.h"
#include "core/components/solver_drawable_component.h"
#include "core/context/linear_unit.h"
#include "core/context/registry.h"
#include "scene/states/entity_state.h"
#include "tests/archetypes/solver/drop_host.h"

namespace {

using Tumbra::ecs::entity;

class SolverHostState : public SolverSession {
protected:
    const TmSolverComponent& settings() const { return TmRegistry.get<TmSolverComponent>(solver); }
};

TEST_F(SolverHostState, TheStartStateScalesByTheLinearUnit) {
    struct Case {
        float centimetersPerUnit;
        double sceneScale;
        double gravity;  ///< scene units per s², along y
        float physicsScale;
        double physicsGravity;
    };
    for (const Case c :
         {Case{1.0f, 1.0, -982.0, 1.0f, -982.0}, Case{1.0f, 2.0, -982.0, 0.5f, -982.0},
          Case{100.0f, 1.0, -982.0, 100.0f, -98200.0}}) {
        TmGlobals->get<TmLinearUnit>().centimetersPerUnit = c.centimetersPerUnit;
        (void)host.setScalar(solver, "sceneScale", c.sceneScale, false);
        (void)host.setLinear3(solver, "gravity", {0, c.gravity, 0}, false);
        host.show(solver, 0);
        EXPECT_FLOAT_EQ(settings().sceneScale, c.physicsScale)
            << c.sceneScale << " at " << c.centimetersPerUnit << " cm per unit";
        EXPECT_DOUBLE_EQ(settings().gravity.y, c.physicsGravity)
            << c.gravity << " at " << c.centimetersPerUnit << " cm per unit";
    }
}

TEST_F(SolverHostState, ADisabledSolverReadsNothingPastEnabled) {
    host.show(solver, 0);
    (void)host.setBoolean(solver, "drawShapes", false, false);
    (void)host.setInteger(solver, "substeps", 3, false);
    (void)host.setBoolean(solver, "enabled", false, false);
    host.show(solver, 1);
    EXPECT_FALSE(Tumbra::Scene::isEnabled(solver));
    EXPECT_TRUE(TmRegistry.get<TmSolverDrawableComponent>(solver).drawShapes);
    EXPECT_EQ(settings().substeps, 8u);

    (void)host.setBoolean(solver, "enabled", true, false);
    host.show(solver, 2);
    EXPECT_FALSE(TmRegistry.get<TmSolverDrawableComponent>(solver).drawShapes);
    EXPECT_EQ(settings().substeps, 3u);
}

TEST_F(SolverHostState, BlendIsClampedOnlyAtTheStartState) {
    (void)host.setScalar(solver, "blend", 1.7, false);
    host.show(solver, 0);
    EXPECT_FLOAT_EQ(settings().blend, 1.0f);
    host.show(solver, 1);
    EXPECT_FLOAT_EQ(settings().blend, 1.7f);
}

// Values behind a switch that is off keep what they held; the switch on,
// they take the property's.
TEST_F(SolverHostState, ValuesBehindASwitchThatIsOffKeepTheirs) {
    struct Case {
        const char* name;
        const char* gate;
        double value;
        std::function<void(double)> write;
        std::function<double()> read;
    };
    const auto drawable = [&] { return TmRegistry.get<TmSolverDrawableComponent>(solver); };
    const Case cases[] = {
        {"drawGhostsFuture", "drawGhosts", 7,
         [&](double v) { (void)host.setInteger(solver, "drawGhostsFuture", int(v), false); },
         [&] { return double(drawable().drawGhostsFuture); }},
        {"drawGhostsPastColor", "drawGhosts", 0.25,
         [&](double v) {
             (void)host.setColor(solver, "drawGhostsPastColor", TmColor(float(v), 0, 0, 1), false);
         },
         [&] { return double(drawable().drawGhostsPastColor.r); }},
        {"populationCount", "populationParallel", 7,
         [&](double v) { (void)host.setInteger(solver, "populationCount", int(v), false); },
         [&] { return double(settings().populationCount); }},
        {"populationOffset", "populationParallel", 0.25,
         [&](double v) { (void)host.setScalar(solver, "populationOffset", v, false); },
         [&] { return double(settings().populationOffset); }},
    };
    for (const Case& c : cases) {
        (void)host.setBoolean(solver, c.gate, false, false);
        const double before = c.read();
        c.write(c.value);
        host.show(solver, 0);
        EXPECT_EQ(c.read(), before) << c.name << " with " << c.gate << " off";
        (void)host.setBoolean(solver, c.gate, true, false);
        host.show(solver, 0);
        EXPECT_EQ(c.read(), c.value) << c.name << " with " << c.gate << " on";
    }
}

TEST_F(SolverHostState, TheScaleChangesWhenItMovesByMoreThanAHundredth) {
    struct Case {
        double from;
        double to;
        bool changed;
    };
    for (const Case c : {Case{1.0, 1.005, false}, Case{1.0, 2.0, true}, Case{1.0, 0.98, true},
                         Case{2.0, 2.0, false}}) {
        (void)host.setScalar(solver, "sceneScale", c.from, false);
        Tumbra::_readActiveStartStateFromHost(solver);
        TmRegistry.replace<Tumbra::TmScaleChangedComponent>(solver, false);
        (void)host.setScalar(solver, "sceneScale", c.to, false);
        Tumbra::_readActiveStartStateFromHost(solver);
        EXPECT_EQ(TmRegistry.get<Tumbra::TmScaleChangedComponent>(solver).value, c.changed)
            << c.from << " to " << c.to;
    }
}

}  // namespace
