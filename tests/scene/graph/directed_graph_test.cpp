#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <spdlog/spdlog.h>

#include "core/resources/capture_log.h"
#include "scene/graph/entity_validity.h"
#include "scene/graph/graph_context.h"

using NodeId = TmDirectedGraph::NodeId;
using Ids = std::vector<NodeId>;

namespace {

class DirectedGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        makeGraphContext();
        entity = TmRegistry.create();
    }

    /// n new nodes of the test entity.
    Ids addNodes(int n) {
        Ids ids;
        for (int i = 0; i < n; ++i) ids.push_back(graph.addNode({entity, nullptr}));
        return ids;
    }

    /// Everything clean and nothing pending.
    void settle() {
        TmDirectedGraphTestPeer::setDirtyNodes(graph, {});
        TmDirectedGraphTestPeer::clearPending(graph);
    }

    Tumbra::ecs::entity entity{};
    TmDependencyGraph graph;
};

}  // namespace

TEST_F(DirectedGraphTest, FreshGraphPollsTopologyOnlyThenAnnouncesNewNode) {
    GraphEventLog events;
    graph.pollEvents();
    EXPECT_EQ(events.topology, std::vector<TmDirectedGraph*>{&graph});
    EXPECT_TRUE(events.dirty.empty());

    events.clear();
    const NodeId id = graph.addNode({entity, nullptr});
    EXPECT_EQ(id, 1u);
    graph.pollEvents();
    EXPECT_EQ(events.topology.size(), 1u);
    EXPECT_EQ(events.dirty, std::vector<std::uint64_t>{id});

    events.clear();
    graph.pollEvents();
    EXPECT_TRUE(events.topology.empty());
    EXPECT_TRUE(events.dirty.empty());
}

TEST_F(DirectedGraphTest, IdsStartAtOneAndAreNeverHandedOutTwice) {
    const Ids ids = addNodes(3);
    EXPECT_EQ(ids, (Ids{1, 2, 3}));
    EXPECT_EQ(TmStatus::kSuccess, graph.removeNode(3));
    EXPECT_EQ(TmStatus::kSuccess, graph.removeNode(2));
    EXPECT_EQ(graph.addNode({entity, nullptr}), 4u);
    TmDependencyGraph copy = graph;
    EXPECT_EQ(copy.addNode({entity, nullptr}), 5u);
}

TEST_F(DirectedGraphTest, SelfAndDuplicateEdgesAreIgnoredAndChangeNothing) {
    const Ids n = addNodes(2);
    ASSERT_EQ(graph.connect(n[0], n[1]), TmStatus::kSuccess);
    settle();
    graph.isValid();
    EXPECT_EQ(graph.connect(n[0], n[0]), TmStatus::kIgnored);
    EXPECT_EQ(graph.connect(n[0], n[1]), TmStatus::kIgnored);
    EXPECT_EQ(graph.disconnect(n[1], n[0]), TmStatus::kIgnored);
    EXPECT_EQ(graph.disconnect(n[1], n[1]), TmStatus::kIgnored);
    EXPECT_TRUE(graph.dirtyNodes().empty());
    EXPECT_FALSE(graph.topologyChanged());
    EXPECT_EQ(graph.getOutgoing(n[0]), Ids{n[1]});
}

TEST_F(DirectedGraphTest, EdgeThatWouldCloseACycleIsRefused) {
    const Ids n = addNodes(3);
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(n[0], n[1]));
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(n[1], n[2]));
    settle();
    graph.isValid();
    const CaptureLog log;
    EXPECT_EQ(graph.connect(n[2], n[0]), TmStatus::kFailure);
    EXPECT_TRUE(graph.getOutgoing(n[2]).empty());
    EXPECT_TRUE(graph.dirtyNodes().empty());
    EXPECT_FALSE(graph.topologyChanged());
    EXPECT_FALSE(graph.hasCycle());
    EXPECT_TRUE(graph.isValid());
}

TEST_F(DirectedGraphTest, EdgesNeedNodesAndPayloadsOfMissingNodesThrow) {
    const Ids n = addNodes(1);
    settle();
    EXPECT_THROW((void)graph.connect(n[0], 99), std::invalid_argument);
    EXPECT_THROW((void)graph.connect(99, n[0]), std::invalid_argument);
    EXPECT_TRUE(graph.dirtyNodes().empty());
    EXPECT_THROW(graph.get_vertex(99), std::out_of_range);
    EXPECT_TRUE(graph.getIncoming(99).empty());
    EXPECT_TRUE(graph.getValidOutgoing(99).empty());
    EXPECT_EQ(graph.removeNode(99), TmStatus::kSuccess);
}

TEST_F(DirectedGraphTest, NeighboursComeInTheOrderTheEdgesWereAdded) {
    const Ids n = addNodes(5);
    for (const NodeId to : {n[3], n[1], n[4], n[2]})
        EXPECT_EQ(TmStatus::kSuccess, graph.connect(n[0], to));
    for (const NodeId from : {n[3], n[1], n[2]})
        EXPECT_EQ(TmStatus::kSuccess, graph.connect(from, n[4]));
    EXPECT_EQ(graph.getOutgoing(n[0]), (Ids{n[3], n[1], n[4], n[2]}));
    EXPECT_EQ(graph.getValidOutgoing(n[0]), (Ids{n[3], n[1], n[4], n[2]}));
    EXPECT_EQ(graph.getIncoming(n[4]), (Ids{n[0], n[3], n[1], n[2]}));

    // Reconnecting puts the edge last.
    EXPECT_EQ(TmStatus::kSuccess, graph.disconnect(n[0], n[4]));
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(n[0], n[4]));
    EXPECT_EQ(graph.getOutgoing(n[0]), (Ids{n[3], n[1], n[2], n[4]}));
    EXPECT_EQ(graph.getValidIncoming(n[4]), (Ids{n[3], n[1], n[2], n[0]}));
    EXPECT_EQ(graph.edges().front(), std::make_pair(n[0], n[3]));
    EXPECT_EQ(graph.edges().size(), 7u);
}

TEST_F(DirectedGraphTest, RemovedNodeLosesEdgesBothWaysButStaysDirtyUntilIsValid) {
    const Ids n = addNodes(4);
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(n[0], n[1]));
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(n[1], n[2]));
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(n[3], n[1]));
    settle();

    EXPECT_EQ(graph.removeNode(n[1]), TmStatus::kSuccess);
    EXPECT_FALSE(graph.has_vertex(n[1]));
    EXPECT_TRUE(graph.getOutgoing(n[0]).empty());
    EXPECT_TRUE(graph.getOutgoing(n[3]).empty());
    EXPECT_TRUE(graph.getIncoming(n[2]).empty());
    EXPECT_EQ(graph.dirtyNodes(), (std::set<NodeId>{n[2]}));  // the outgoing neighbour

    graph.setDirty(n[1]);  // an id no longer a node, as a late write would leave it
    const CaptureLog log;
    spdlog::default_logger()->set_level(spdlog::level::debug);
    EXPECT_TRUE(graph.isValid());
    EXPECT_EQ(graph.dirtyNodes(), (std::set<NodeId>{n[2]}));
    EXPECT_NE(log.records().find("Removed 1 stale dirty nodes"), std::string::npos)
        << log.records();
}

TEST_F(DirectedGraphTest, DirtyPropagationStopsAtNodesDirtyAlready) {
    const Ids n = addNodes(4);  // a chain 0 -> 1 -> 2 -> 3
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TmStatus::kSuccess, graph.connect(n[i], n[i + 1]));
    settle();
    TmDirectedGraphTestPeer::setDirtyNodes(graph, {n[2]});
    graph.setDirty(n[0]);
    EXPECT_EQ(graph.dirtyNodes(), (std::set<NodeId>{n[0], n[1], n[2]}));
    EXPECT_EQ(graph.pendingDirty(), (std::set<NodeId>{n[0]}));

    TmDirectedGraphTestPeer::setDirtyNodes(graph, {n[1]});
    graph.propagateDirty(0);
    EXPECT_EQ(graph.dirtyNodes(), (std::set<NodeId>{n[1], n[2], n[3]}));
}

TEST_F(DirectedGraphTest, PollAnnouncesDirectlyDirtiedNodesOnceInAscendingOrder) {
    const Ids n = addNodes(6);
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(n[5], n[0]));
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(n[1], n[3]));
    graph.pollEvents();
    settle();

    GraphEventLog events;
    graph.setDirty(n[5]);
    graph.setDirty(n[1]);
    graph.setDirty(n[5]);
    graph.setClean(n[1]);
    graph.pollEvents();
    EXPECT_TRUE(events.topology.empty());
    EXPECT_EQ(events.dirty, (std::vector<std::uint64_t>{n[1], n[5]}));
    EXPECT_TRUE(graph.pendingDirty().empty());
}

TEST_F(DirectedGraphTest, DisabledNodeIsNotDirtiedButStillListedAsValid) {
    const Ids n = addNodes(4);  // 0 -> 1 -> 2, and 0 -> 3
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(n[0], n[1]));
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(n[1], n[2]));
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(n[0], n[3]));
    graph.pollEvents();
    settle();

    GraphEventLog events;
    EXPECT_EQ(graph.enableNode(n[1], false), TmStatus::kSuccess);
    EXPECT_EQ(graph.dirtyNodes(), (std::set<NodeId>{n[2]}));
    settle();
    graph.setDirty(n[0]);
    EXPECT_EQ(graph.dirtyNodes(), (std::set<NodeId>{n[0], n[3]}));
    EXPECT_EQ(graph.getValidOutgoing(n[0]), (Ids{n[1], n[3]}));
    EXPECT_EQ(graph.getValidIncoming(n[2]), Ids{n[1]});

    EXPECT_TRUE(events.removed.empty());  // queued, delivered by the poll
    EXPECT_EQ(TmStatus::kSuccess, graph.enableNode(99, true));
    graph.pollEvents();
    EXPECT_EQ(events.removed, (std::vector<std::uint64_t>{n[1], 99}));

    EXPECT_EQ(TmStatus::kSuccess, graph.enableNode(n[1], true));
    settle();
    graph.setDirty(n[0]);
    EXPECT_EQ(graph.dirtyNodes(), (std::set<NodeId>{n[0], n[1], n[2], n[3]}));
}

TEST_F(DirectedGraphTest, BothGraphsQueueRemovalsThatTheFirstPollDelivers) {
    TmSceneGraph scene;
    const NodeId a = graph.addNode({entity, nullptr});
    const NodeId b = scene.addNode({entity, nullptr});
    EXPECT_EQ(TmStatus::kSuccess, graph.enableNode(a, false));
    EXPECT_EQ(TmStatus::kSuccess, scene.enableNode(b, false));
    EXPECT_EQ(TmStatus::kSuccess, graph.enableNode(a, true));

    GraphEventLog events;
    graph.pollEvents();
    EXPECT_EQ(events.removed, (std::vector<std::uint64_t>{a, b, a}));
    scene.pollEvents();
    EXPECT_EQ(events.removed.size(), 3u);
}

TEST_F(DirectedGraphTest, EvaluationOrderPutsEachNodeAfterItsDirtyInputs) {
    const Ids n = addNodes(4);
    const NodeId w = n[0], x = n[1], y = n[2], z = n[3];
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(w, x));
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(w, y));
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(x, z));
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(y, z));
    TmDirectedGraphTestPeer::setDirtyNodes(graph, {w, x, y, z});
    EXPECT_EQ(graph.computeEvaluationOrder(z), (Ids{w, y, x, z}));

    TmDirectedGraphTestPeer::setDirtyNodes(graph, {x, y, z});
    EXPECT_EQ(graph.computeEvaluationOrder(z), (Ids{y, x, z}));
    TmDirectedGraphTestPeer::setDirtyNodes(graph,
                                           {w, z});  // clean inputs hide the dirty node behind them
    EXPECT_EQ(graph.computeEvaluationOrder(z), Ids{z});
    TmDirectedGraphTestPeer::setDirtyNodes(graph, {w, x, y});
    EXPECT_TRUE(graph.computeEvaluationOrder(z).empty());
    EXPECT_TRUE(graph.computeEvaluationOrder(99).empty());

    EXPECT_EQ(graph.computeDependents(z), (Ids{w, y, x, z}));
    EXPECT_EQ(graph.computeDependents(x), (Ids{w, x}));
}

TEST_F(DirectedGraphTest, EvaluationOrderVisitsEachNodeOnceWhenPathsMultiply) {
    // 40 layers of two nodes, each feeding both nodes of the next layer: 2^40
    // paths from the top to the bottom.
    std::vector<Ids> layers;
    for (int layer = 0; layer < 40; ++layer) {
        layers.push_back(addNodes(2));
        if (layer == 0) continue;
        for (const NodeId from : layers[layer - 1])
            for (const NodeId to : layers[layer])
                EXPECT_EQ(TmStatus::kSuccess, graph.connect(from, to));
    }
    const NodeId target = layers.back()[0];
    const Ids order = graph.computeEvaluationOrder(target);
    ASSERT_EQ(order.size(), 79u);
    EXPECT_EQ(order.back(), target);
    std::unordered_map<NodeId, std::size_t> position;
    for (std::size_t i = 0; i < order.size(); ++i) position[order[i]] = i;
    EXPECT_EQ(position.size(), order.size());
    for (const auto& [from, to] : graph.edges())
        if (position.contains(to)) {
            EXPECT_LT(position.at(from), position.at(to));
        }
}

TEST_F(DirectedGraphTest, ValidNeighboursLeaveOutInvalidEntitiesUntilTopologyChanges) {
    const Tumbra::ecs::entity other = TmRegistry.create();
    const NodeId a = graph.addNode({entity, nullptr});
    const NodeId b = graph.addNode({other, nullptr});
    const NodeId c = graph.addNode({entity, nullptr});
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(a, c));
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(b, c));
    EXPECT_EQ(graph.getValidIncoming(c), (Ids{a, b}));

    TmRegistry.destroy(other);
    EXPECT_EQ(graph.getValidIncoming(c), (Ids{a, b}));  // memoised
    graph.setTopologyChanged();
    EXPECT_EQ(graph.getValidIncoming(c), Ids{a});
    EXPECT_EQ(graph.getIncoming(c), (Ids{a, b}));
    EXPECT_EQ(graph.getValidNodes().size(), 2u);
    EXPECT_EQ(graph.getRoots(), std::set<NodeId>{a});

    // The scene model's test of validity replaces the registry's.
    Tumbra::Graph::setEntityValidity([](Tumbra::ecs::entity) { return false; });
    graph.setTopologyChanged();
    EXPECT_TRUE(graph.getValidIncoming(c).empty());
    EXPECT_TRUE(graph.getRoots().empty());
    Tumbra::Graph::setEntityValidity(nullptr);
}

TEST_F(DirectedGraphTest, CopyIsAnIndependentValue) {
    const Ids n = addNodes(2);
    EXPECT_EQ(TmStatus::kSuccess, graph.connect(n[0], n[1]));
    TmDependencyGraph copy = graph;
    EXPECT_EQ(TmStatus::kSuccess, copy.removeNode(n[1]));
    copy.setClean(n[0]);
    EXPECT_EQ(graph.getOutgoing(n[0]), Ids{n[1]});
    EXPECT_TRUE(graph.isDirty(n[0]));
    EXPECT_EQ(copy.type(), TmGraphType::kDependencyGraph);
    EXPECT_EQ(TmSceneGraph().type(), TmGraphType::kSceneGraph);
}

TEST_F(DirectedGraphTest, SceneGraphParentsReplaceDetachAndRefuseCycles) {
    TmSceneGraph scene;
    Ids n;
    for (int i = 0; i < 4; ++i) n.push_back(scene.addNode({entity, nullptr}));
    EXPECT_EQ(scene.setParent(n[1], n[0]), TmStatus::kSuccess);
    EXPECT_EQ(scene.addChild(n[1], n[2]), TmStatus::kSuccess);
    EXPECT_EQ(scene.getParent(n[2]), n[1]);
    EXPECT_EQ(scene.getRoot(n[2]), n[0]);
    EXPECT_EQ(scene.getRoot(n[0]), n[0]);
    EXPECT_EQ(scene.getParent(n[0]), 0u);

    EXPECT_EQ(scene.setParent(n[2], n[3]), TmStatus::kSuccess);
    EXPECT_EQ(scene.getIncoming(n[2]), Ids{n[3]});

    const CaptureLog log;
    EXPECT_EQ(scene.setParent(n[0], n[1]), TmStatus::kFailure);  // n[1] lies below n[0]
    EXPECT_EQ(scene.getParent(n[1]), n[0]);
    EXPECT_TRUE(scene.getIncoming(n[0]).empty());

    EXPECT_EQ(scene.setParent(n[1], 0), TmStatus::kSuccess);
    EXPECT_TRUE(scene.getIncoming(n[1]).empty());
    EXPECT_EQ(scene.getRoot(n[1]), n[1]);
}
