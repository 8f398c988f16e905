#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/shared/enums.h"
#include "scene/graph/digraph.h"
#include "scene/graph/node_payload.h"
#include "scene/graph/slot_marks.h"

struct TmDirectedGraphTestPeer;

/// The graph of numbered nodes under the scene model: topology, which nodes
/// are out of date (dirty), an enabled flag per edge (1 enabled, 0 disabled),
/// memoised valid neighbours, and the notifications published once a frame.
///
/// A node is valid when its entity is (Tumbra::Graph::isValidEntity); the
/// edge flags matter to dirty propagation only. Edges that would close a cycle
/// are refused, so evaluation order and parent walks always end. The graph is
/// changed only through the operations below, which keep the dirty state,
/// the caches and the notifications in step with the topology.
///
/// Storage is dense: a flag byte per node slot says dirty and announced, and
/// the validity of each node's entity is stamped with the topology it was
/// tested in, so one counter empties every memo at once (lists of valid
/// neighbours are made from the stamps when asked for). Removed ids that
/// were dirty are kept apart and dropped by the sweep that runs at every
/// poll and every isValid.
///
/// A plain value: copies carry every member, caches and id supplier included.
/// Host thread only.
class TmDirectedGraph : private Tumbra::Graph::Digraph<_NodePayload> {
    using Core = Tumbra::Graph::Digraph<_NodePayload>;

public:
    using NodeId = Tumbra::Graph::NodeId;

    virtual TmGraphType type() const = 0;
    /// Writes the graph to a file in the DOT language, replacing the file;
    /// kFailure when it cannot be written.
    virtual TmStatus toDot(const std::filesystem::path& path) const = 0;

    // Topology, read only: see Tumbra::Graph::Digraph.

    using Core::edge_count;
    using Core::edges;
    using Core::find_payload;
    using Core::get_vertex;
    using Core::has_edge;
    using Core::has_vertex;
    using Core::in_degree;
    using Core::reaches;
    using Core::vertex_count;
    using Core::vertex_ids;
    /// The flag of an edge (1 enabled, 0 disabled), or null when there is none.
    const int* findEdge(NodeId from, NodeId to) const { return find_edge(from, to); }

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
    /// Marks the topology changed, raises topologyRevision and empties the
    /// valid-neighbour memos.
    void setTopologyChanged();

    // Dirty state.

    /// Marks the node dirty, and everything downstream through enabled edges;
    /// the node (only) is announced at the next poll.
    void setDirty(NodeId id);
    /// Dirties everything downstream of a node through enabled edges, stopping
    /// at nodes dirty already; 0 starts from every dirty node.
    void propagateDirty(NodeId id);
    void setClean(NodeId id);
    bool isDirty(NodeId id) const;
    /// The same, with the slot where the node is thought to be (slotOf): a
    /// slot that holds another node is looked up again.
    bool isDirty(NodeId id, Tumbra::Graph::Slot slot) const {
        if (slot < flags_.size() && at(slot).id == id) return (flags_[slot] & kDirty) != 0;
        return isDirty(id);
    }
    /// Where the node is kept, or Tumbra::Graph::kNoSlot: see isDirty.
    Tumbra::Graph::Slot slotOf(NodeId id) const { return slot_of(id); }
    /// The dirty node ids, ascending (removed ids not yet swept included).
    std::set<NodeId> dirtyNodes() const;
    /// How many ids dirtyNodes holds.
    std::size_t dirtyCount() const { return liveDirty_ + staleDirty_.size(); }
    /// The ids set dirty directly since the last poll, ascending.
    std::set<NodeId> pendingDirty() const;
    /// Whether nodes, edges or flags changed since the last poll or isValid.
    bool topologyChanged() const { return topologyChanged_; }
    /// Raised by one at every topology change (nodes, edges, validity): a
    /// cache of neighbour lists stays good while it stays the same.
    std::uint64_t topologyRevision() const { return topology_; }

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
    /// Calls visit(id, payload) on each node of validOutgoing, in order,
    /// without making the list; visit must not change the graph.
    template <typename Visit>
    void forEachValidOutgoing(NodeId id, Visit visit) const {
        const Tumbra::Graph::Slot slot = slot_of(id);
        if (slot == Tumbra::Graph::kNoSlot) return;
        for (const OutEdge& edge : outgoing(slot))
            if (validAt(edge.to)) visit(at(edge.to).id, at(edge.to).payload);
    }
    std::unordered_map<NodeId, _NodePayload> getValidNodes() const;
    /// The valid nodes without a valid incoming neighbour.
    std::set<NodeId> getRoots() const;
    /// Whether the graph is acyclic, checked again after a topology change
    /// (which also clears the topology flag); then drops removed ids from
    /// the dirty nodes, logging "Removed {} stale dirty nodes" at debug level.
    bool isValid();
    bool hasCycle() const { return has_cycle(); }
    /// The dirty nodes upstream of a node through dirty valid nodes, each after
    /// its dirty inputs, the node last; empty when the node is clean.
    std::vector<NodeId> computeEvaluationOrder(NodeId id) const;
    /// The same into a list the caller keeps, so that a pull allocates
    /// nothing once the list has grown.
    void computeEvaluationOrder(NodeId id, std::vector<NodeId>& order) const;
    /// The whole valid upstream closure of a node in the same order.
    std::vector<NodeId> computeDependents(NodeId id) const;

    /// Publishes a topology change, one TmDirtyEvent per id set dirty since
    /// the last poll (ascending, removed nodes included), and the queued
    /// removal events; then drops removed ids from the dirty nodes.
    void pollEvents();

private:
    friend struct TmDirectedGraphTestPeer;
    using Slot = Tumbra::Graph::Slot;

    static constexpr std::uint8_t kDirty = 1;    ///< out of date
    static constexpr std::uint8_t kPending = 2;  ///< to be announced at the next poll

    /// The valid neighbours of a slot, as of one topology.
    struct NeighbourCache {
        std::uint64_t topology = 0;
        std::vector<NodeId> ids;
    };

    /// A node of a walk over inputs: how many inputs are still to take.
    struct Frame {
        Slot slot;
        std::size_t left;
    };

    /// Marks a node dirty; false when it was.
    bool markDirty(Slot slot) {
        if (flags_[slot] & kDirty) return false;
        flags_[slot] |= kDirty;
        ++liveDirty_;
        return true;
    }
    void clearDirty(Slot slot);
    /// Dirties what the slots reach through enabled edges, the slots aside.
    void propagateFrom(std::vector<Slot>& queue);
    void announce(NodeId id, Slot slot);
    /// The ids to announce, ascending and each once; nothing is pending after.
    std::vector<NodeId> takePending();
    /// Drops the removed ids from the dirty nodes.
    void sweepStaleDirty();
    /// Whether the node's entity is valid, tested once per topology.
    bool validAt(Slot slot) const {
        const std::uint64_t stamp = validity_[slot];
        if (stamp >> 1 == topology_) return (stamp & 1) != 0;
        return testValidity(slot);
    }
    bool testValidity(Slot slot) const;
    /// A slot's valid neighbours, listed once per topology.
    const std::vector<NodeId>& validNeighbours(Slot slot, bool inputs) const;
    void upstreamOrder(NodeId id, bool dirtyOnly, std::vector<NodeId>& order) const;

    bool valid_ = false;
    bool topologyChanged_ = true;
    std::vector<std::uint8_t> flags_;  ///< per slot: kDirty, kPending
    std::size_t liveDirty_ = 0;
    std::set<NodeId> staleDirty_;  ///< dirty ids that are no nodes
    /// Announced at the next poll: nodes (flagged kPending), then ids set
    /// dirty when they were no nodes. A node removed after it was set dirty
    /// may stand in both.
    std::vector<NodeId> pending_;
    std::set<NodeId> pendingStale_;
    std::uint64_t topology_ = 1;  ///< caches of another topology are empty
    /// Per slot: the topology the validity was tested in, shifted, and the result.
    mutable std::vector<std::uint64_t> validity_;
    mutable std::vector<NeighbourCache> validIncoming_;
    mutable std::vector<NeighbourCache> validOutgoing_;

    // Scratch of the walks.
    std::vector<Slot> queue_;
    mutable Tumbra::Graph::SlotMarks seen_;
    mutable std::vector<Frame> frames_;
};
