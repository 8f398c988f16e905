#include <gtest/gtest.h>

#include <vector>

#include "core/api/lifecycle.h"
#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "core/logging/loggers.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/scene_graph.h"

namespace {

std::vector<TmGraphType> gAnnounced;

void onTopologyChanged(TmTopologyChangedEvent& event) {
    gAnnounced.push_back(event.graph->type());
}

}  // namespace

TEST(GraphStartup, BothGraphsExistAfterInitAndEachFramePollsDependencyGraphFirst) {
    ASSERT_EQ(TmInit(nullptr, TmContextState::kIdle), TmStatus::kSuccess);
    ASSERT_TRUE(TmGlobals->contains<TmSceneGraph>());
    ASSERT_TRUE(TmGlobals->contains<TmDependencyGraph>());
    EXPECT_NE(Tumbra::Logging::get(TmLoggingName::kProperties), nullptr);

    TmOn<TmTopologyChangedEvent>().connect<&onTopologyChanged>();
    EXPECT_EQ(TmStatus::kSuccess, TmMainNextFrame());
    EXPECT_EQ(gAnnounced,
              (std::vector<TmGraphType>{TmGraphType::kDependencyGraph, TmGraphType::kSceneGraph}));
    EXPECT_EQ(TmStatus::kSuccess, TmMainNextFrame());
    EXPECT_EQ(gAnnounced.size(), 2u);  // nothing changed since
    EXPECT_EQ(TmStatus::kSuccess, TmDestroy());
}
