#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/shared/enums.h"
#include "scene/graph/digraph.h"
#include "scene/graph/node_payload.h"

/// The graph of numbered nodes under the scene model: topology, which nodes
/// are out of date (dirty), an enabled flag per edge (1 enabled, 0 disabled),
/// memoised valid neighbours, and the notifications published once a frame.
///
/// A node is valid when its entity is (Tumbra::Graph::isValidEntity); the
/// edge flags matter to dirty propagation only. Edges that would close a cycle
/// are refused, so evaluation order and parent walks always end.
///
/// A plain value: copies carry every member, caches and id supplier included.
/// Host thread only.
class TmDirectedGraph : public Tumbra::Graph::Digraph<_NodePayload> {
public:
    using NodeId = Tumbra::Graph::NodeId;

    virtual TmGraphType type() const = 0;
    /// Writes the graph to a file in the DOT language, replacing the file;
    /// kFailure when it cannot be written.
    virtual TmStatus toDot(const std::filesystem::path& path) const = 0;

    // Nodes and edges.

    /// Adds a node, dirty, so the next poll announces it; returns its id.
    NodeId addNode(const _NodePayload& payload);
    /// Dirties the node's outgoing neighbours, then removes it with its edges;
    /// its id stays in the dirty sets. kSuccess, also for an id that is no node.
    TmStatus removeNode(NodeId id);
    /// Adds an edge and dirties `to` (along its existing edges). kIgnored for a
    /// self edge or one that exists; kFailure, with a warning, when the edge
    /// would close a cycle; std::invalid_argument when an id is no node.
    TmStatus connect(NodeId from, NodeId to, int value = 1);
    /// Removes an edge and dirties `to`; kIgnored for a self edge or none.
    TmStatus disconnect(NodeId from, NodeId to);
    /// Sets the flag of every edge of the node, dirties its outgoing
    /// neighbours and queues a TmRemovedUnremovedEvent; kSuccess.
    TmStatus enableNode(NodeId id, bool enabled);
    /// Marks the topology changed, raises `topologyRevision` and empties the
    /// valid-neighbour caches.
    void setTopologyChanged();

    // Dirty state.

    /// Marks the node dirty, and everything downstream through enabled edges;
    /// the node (only) is announced at the next poll.
    void setDirty(NodeId id);
    /// Dirties everything downstream of a node through enabled edges, stopping
    /// at nodes dirty already; 0 starts from every dirty node.
    void propagateDirty(NodeId id);
    void setClean(NodeId id);
    bool isDirty(NodeId id) const { return dirtyNodes.contains(id); }

    // Queries: copies; an id that is no node gives an empty result.

    /// Every neighbour, in the order the edges were added.
    std::vector<NodeId> getIncoming(NodeId id) const;
    std::vector<NodeId> getOutgoing(NodeId id) const;
    /// The neighbours whose entity is valid, in the order the edges were
    /// added; memoised until the next topology change.
    std::vector<NodeId> getValidIncoming(NodeId id) const { return validIncoming(id); }
    std::vector<NodeId> getValidOutgoing(NodeId id) const { return validOutgoing(id); }
    /// The same lists by reference, valid until the next topology change.
    const std::vector<NodeId>& validIncoming(NodeId id) const;
    const std::vector<NodeId>& validOutgoing(NodeId id) const;
    std::unordered_map<NodeId, _NodePayload> getValidNodes() const;
    /// The valid nodes without a valid incoming neighbour.
    std::set<NodeId> getRoots() const;
    /// Whether the graph is acyclic, checked again after a topology change
    /// (which also drops removed ids from the dirty nodes and clears the
    /// topology flag).
    bool isValid();
    bool hasCycle() const { return has_cycle(); }
    /// The dirty nodes upstream of a node through dirty valid nodes, each after
    /// its dirty inputs, the node last; empty when the node is clean.
    std::vector<NodeId> computeEvaluationOrder(NodeId id) const;
    /// The whole valid upstream closure of a node in the same order.
    std::vector<NodeId> computeDependents(NodeId id) const;

    /// Publishes a topology change, one TmDirtyEvent per node set dirty since
    /// the last poll (ascending ids), and the queued removal events.
    void pollEvents();

    bool valid = false;
    std::set<NodeId> dirtyNodes;
    std::set<NodeId> pendingDirty;
    mutable std::unordered_map<NodeId, std::vector<NodeId>> validIncomingCache;
    mutable std::unordered_map<NodeId, std::vector<NodeId>> validOutgoingCache;
    bool topologyChanged = true;
    /// Raised by one at every topology change (nodes, edges, validity): a
    /// cache of neighbour lists stays good while it stays the same.
    std::uint64_t topologyRevision = 0;

private:
    std::vector<NodeId> upstreamOrder(NodeId id, bool dirtyOnly) const;
};
