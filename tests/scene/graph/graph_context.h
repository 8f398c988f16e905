#pragma once

#include <vector>

#include "core/context/registry.h"
#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "core/main/singletons.h"
#include "scene/graph/dependency_graph.h"
#include "scene/graph/scene_graph.h"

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
