#include <gtest/gtest.h>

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

}  // namespace
