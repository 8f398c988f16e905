#pragma once

#include <set>
#include <vector>

#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "core/main/singletons.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/scene_graph.h"

/// Sets a graph's dirty state as a test needs it, past the operations that
/// keep it in step with the topology.
struct TmDirectedGraphTestPeer {
    using NodeId = TmDirectedGraph::NodeId;

    /// Exactly these nodes dirty: nothing propagated, nothing announced.
    static void setDirtyNodes(TmDirectedGraph& graph, const std::set<NodeId>& ids) {
        for (const NodeId id : graph.dirtyNodes()) graph.setClean(id);
        for (const NodeId id : ids) graph.markDirty(graph.slot_of(id));
    }

    /// Forgets what the next poll would announce.
    static void clearPending(TmDirectedGraph& graph) { (void)graph.takePending(); }
};

// Creates the context singletons, the graphs among them, as start-up does
// (each test runs in a process of its own).
inline void makeGraphContext() {
    if (!TmGlobals->contains<TmDependencyGraph>()) Tumbra::Context::createSingletons();
}

/// Records the graph events delivered while it lives.
struct GraphEventLog {
    GraphEventLog() {
        TmOn<TmTopologyChangedEvent>().connect<&GraphEventLog::onTopology>(*this);
        TmOn<TmDirtyEvent>().connect<&GraphEventLog::onDirty>(*this);
        TmOn<TmRemovedUnremovedEvent>().connect<&GraphEventLog::onRemoved>(*this);
    }
    ~GraphEventLog() {
        TmOn<TmTopologyChangedEvent>().disconnect<&GraphEventLog::onTopology>(*this);
        TmOn<TmDirtyEvent>().disconnect<&GraphEventLog::onDirty>(*this);
        TmOn<TmRemovedUnremovedEvent>().disconnect<&GraphEventLog::onRemoved>(*this);
    }
    GraphEventLog(const GraphEventLog&) = delete;
    GraphEventLog& operator=(const GraphEventLog&) = delete;

    void onTopology(TmTopologyChangedEvent& event) { topology.push_back(event.graph); }
    void onDirty(TmDirtyEvent& event) { dirty.push_back(event.node); }
    void onRemoved(TmRemovedUnremovedEvent& event) { removed.push_back(event.node); }

    void clear() {
        topology.clear();
        dirty.clear();
        removed.clear();
    }

    std::vector<TmDirectedGraph*> topology;
    std::vector<std::uint64_t> dirty;
    std::vector<std::uint64_t> removed;
};
