#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "scene/graph/dependency_graph.h"
#include "scene/graph/digraph.h"
#include "scene/graph/scene_graph.h"

using Tumbra::Graph::Digraph;
using Tumbra::Graph::NodeId;

namespace {

/// The graph as plain maps: edges in the order added, reachability by
/// breadth-first search. The reference the dense graph is checked against.
struct Model {
    std::map<NodeId, std::vector<NodeId>> out;
    std::map<NodeId, std::vector<NodeId>> in;

    bool reaches(NodeId from, NodeId to) const {
        std::vector<NodeId> queue{from};
        std::set<NodeId> seen{from};
        for (std::size_t i = 0; i < queue.size(); ++i)
            for (const NodeId next : out.at(queue[i])) {
                if (next == to) return true;
                if (seen.insert(next).second) queue.push_back(next);
            }
        return false;
    }

    void removeEdge(NodeId from, NodeId to) {
        std::erase(out[from], to);
        std::erase(in[to], from);
    }
};

std::vector<NodeId> targets(const Digraph<int>& graph, NodeId id) {
    std::vector<NodeId> ids;
    for (const auto& edge : graph.outgoing(graph.slot_of(id))) ids.push_back(graph.at(edge.to).id);
    return ids;
}

std::vector<NodeId> sources(const Digraph<int>& graph, NodeId id) {
    std::vector<NodeId> ids;
    for (const auto slot : graph.incoming(graph.slot_of(id))) ids.push_back(graph.at(slot).id);
    return ids;
}

template <typename Graph>
concept EdgesAddableFromOutside = requires(Graph graph) {
    graph.add_edge(1ul, 2ul, 1);
};

}  // namespace

// The scene model's graphs keep their invariants: no edge goes in past connect.
static_assert(!EdgesAddableFromOutside<TmDependencyGraph>);
static_assert(!EdgesAddableFromOutside<TmSceneGraph>);

// Random edges, removals and new vertices, checked step by step against the
// model: an edge is refused exactly when it would close a cycle, reachability
// and neighbour order agree, and the graph never holds a cycle.
TEST(Digraph, RefusesExactlyTheEdgesThatCloseACycle) {
    std::mt19937 random(7);
    Digraph<int> graph;
    Model model;
    std::vector<NodeId> live;
    const auto addVertex = [&] {
        const NodeId id = graph.add_vertex(0);
        live.push_back(id);
        model.out[id];
        model.in[id];
    };
    for (int i = 0; i < 40; ++i) addVertex();
    const auto pick = [&] { return live[random() % live.size()]; };

    int refused = 0;
    for (int step = 0; step < 4'000; ++step) {
        const unsigned action = random() % 20;
        if (action < 14) {
            const NodeId from = pick();
            const NodeId to = pick();
            if (graph.has_edge(from, to)) continue;
            const bool closes = from == to || model.reaches(to, from);
            ASSERT_EQ(graph.add_edge(from, to, 1), !closes) << from << " -> " << to;
            refused += closes;
            if (!closes) {
                model.out[from].push_back(to);
                model.in[to].push_back(from);
            }
        } else if (action < 17) {
            const NodeId from = pick();
            if (model.out[from].empty()) continue;
            const NodeId to = model.out[from][random() % model.out[from].size()];
            ASSERT_TRUE(graph.remove_edge(from, to));
            model.removeEdge(from, to);
        } else if (action < 19) {
            const NodeId gone = pick();
            for (const NodeId to : std::vector<NodeId>(model.out[gone])) model.removeEdge(gone, to);
            for (const NodeId from : std::vector<NodeId>(model.in[gone]))
                model.removeEdge(from, gone);
            model.out.erase(gone);
            model.in.erase(gone);
            std::erase(live, gone);
            graph.remove_vertex(gone);
            ASSERT_FALSE(graph.has_vertex(gone));
            addVertex();
        } else {
            addVertex();
        }
        const NodeId a = pick();
        const NodeId b = pick();
        ASSERT_EQ(graph.reaches(a, b), a != b && model.reaches(a, b)) << a << " ~> " << b;
    }
    EXPECT_GT(refused, 100);  // the walk did run into cycles
    EXPECT_FALSE(graph.has_cycle());
    std::size_t edges = 0;
    for (const NodeId id : live) {
        EXPECT_EQ(targets(graph, id), model.out[id]) << id;
        EXPECT_EQ(sources(graph, id), model.in[id]) << id;
        edges += model.out[id].size();
    }
    EXPECT_EQ(graph.edge_count(), edges);
    EXPECT_EQ(graph.vertex_count(), live.size());
}

TEST(Digraph, FreedSlotsTakeNewIdsAndOldIdsNameNothing) {
    Digraph<int> graph;
    const NodeId a = graph.add_vertex(1);
    const NodeId b = graph.add_vertex(2);
    const NodeId c = graph.add_vertex(3);
    ASSERT_TRUE(graph.add_edge(a, b, 1));
    ASSERT_TRUE(graph.add_edge(b, c, 1));
    const auto slot = graph.slot_of(b);
    graph.remove_vertex(b);

    const NodeId d = graph.add_vertex(4);
    EXPECT_EQ(d, 4u);
    EXPECT_EQ(graph.slot_of(d), slot);  // the slot is reused
    EXPECT_FALSE(graph.has_vertex(b));  // the id is not
    EXPECT_EQ(graph.find_payload(b), nullptr);
    EXPECT_THROW((void)graph.get_vertex(b), std::out_of_range);
    EXPECT_EQ(graph.get_vertex(d), 4);
    EXPECT_FALSE(graph.has_edge(a, d));
    EXPECT_EQ(graph.in_degree(c), 0u);
    EXPECT_EQ(graph.edges(), (std::vector<std::pair<NodeId, NodeId>>{}));
    EXPECT_THROW((void)graph.add_edge(a, b, 1), std::invalid_argument);
}

// Create and clear rounds leave the id table with the pages of live ids only
// (and the page being filled), and the slots reused.
TEST(Digraph, StorageFollowsTheLiveVerticesOverCreateAndClearRounds) {
    Digraph<int> graph;
    const NodeId kept = graph.add_vertex(0);
    std::size_t pages = 0;
    for (int round = 0; round < 50; ++round) {
        std::vector<NodeId> made;
        for (int i = 0; i < 5'000; ++i) {
            made.push_back(graph.add_vertex(i));
            if (i > 0) {
                ASSERT_TRUE(graph.add_edge(made[i - 1], made[i], 1));
            }
        }
        ASSERT_TRUE(graph.add_edge(kept, made.front(), 1));
        for (const NodeId id : made) graph.remove_vertex(id);
        if (round == 0) pages = graph.held_pages();
        ASSERT_LE(graph.held_pages(), pages + 2) << "round " << round;
        ASSERT_LE(graph.slot_count(), 5'001u) << "round " << round;
    }
    EXPECT_EQ(graph.vertex_count(), 1u);
    EXPECT_EQ(graph.edge_count(), 0u);
    EXPECT_TRUE(graph.has_vertex(kept));
}
