#include <gtest/gtest.h>

#include "core/api/lifecycle.h"
#include "core/api/scene.h"
#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "core/logging/loggers.h"
#include "scene/evaluation/evaluation.h"
#include "scene/graph/dependency_graph.h"
#include "scene/properties/property_block.h"
#include "scene/properties/property_queries.h"

namespace {

int gComputes = 0;

void countCompute(TmComputeEvent& event) {
    if (event.status == TmStatus::kIgnored) ++gComputes;
}

}  // namespace

// After start-up, entities get their blocks from their schemas and reads of
// dirty properties reach the archetype objects through the evaluator.
TEST(EvaluationStartUp, ReadsOfNewEntitiesReachTheArchetypeObjects) {
    ASSERT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kSuccess);
    EXPECT_EQ(Tumbra::Properties::hooks().evaluate, &Tumbra::Evaluation::evaluate);
    EXPECT_NE(Tumbra::Logging::get(TmLoggingName::kEvaluation), nullptr);

    const Tumbra::ecs::entity marker =
        TmSceneCreate(TmArchetype::kMarker, "marker", Tumbra::ecs::null);
    const TmPropertyBlock& block = TmRegistry.get<TmPropertyBlock>(marker);
    const TmProperty& color = *block.findProperty("color");
    ASSERT_TRUE(TmGlobals->get<TmDependencyGraph>().isDirty(color.node));
    TmOn<TmComputeEvent>().connect<&countCompute>();
    // The marker object computes nothing yet: the stored value stays.
    EXPECT_EQ(block.getColor("color"), TmColor(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_GE(gComputes, 1);
    EXPECT_FALSE(TmGlobals->get<TmDependencyGraph>().isDirty(color.node));
    EXPECT_EQ(TmStatus::kSuccess, TmDestroy());
}
