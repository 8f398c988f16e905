#include "scene/graph/directed_graph.h"

#include <algorithm>
#include <utility>

#include <spdlog/spdlog.h>

#include "core/context/ui_invalidation.h"
#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "scene/graph/entity_validity.h"

using NodeId = TmDirectedGraph::NodeId;
using Tumbra::Graph::kNoSlot;
using Tumbra::Graph::Slot;

namespace {

const std::vector<NodeId>& noIds() {
    static const std::vector<NodeId> none;
    return none;
}

/// Raises the interface's counter of one kind of change.
void invalidate(TmUiChange change) {
    ++TmGlobals->get<TmUiInvalidation>()[change];
}

}  // namespace

NodeId TmDirectedGraph::addNode(const _NodePayload& payload) {
    setTopologyChanged();
    const NodeId id = add_vertex(payload);
    const std::size_t slots = slot_count();
    if (flags_.size() < slots) {
        flags_.resize(slots, 0);
        validity_.resize(slots, 0);
        validIncoming_.resize(slots);
        validOutgoing_.resize(slots);
    }
    setDirty(id);
    return id;
}

TmStatus TmDirectedGraph::removeNode(NodeId id) {
    setTopologyChanged();
    const Slot slot = slot_of(id);
    if (slot == kNoSlot) return TmStatus::kSuccess;
    for (const NodeId to : getOutgoing(id)) setDirty(to);
    // The id stays dirty, and announced, though the slot goes to the next node.
    if (flags_[slot] & kDirty) {
        clearDirty(slot);
        staleDirty_.insert(id);
    }
    flags_[slot] = 0;
    remove_vertex(id);
    return TmStatus::kSuccess;
}

TmStatus TmDirectedGraph::connect(NodeId from, NodeId to, int value) {
    if (from == to) return TmStatus::kIgnored;
    require_vertices(from, to);
    if (has_edge(from, to)) return TmStatus::kIgnored;
    if (!add_edge(from, to, value)) {
        spdlog::warn("Refused edge {} -> {}: it would close a cycle", from, to);
        return TmStatus::kFailure;
    }
    // Dirtying walks the outgoing edges of `to`, which the new edge is not
    // one of: the same as dirtying before it existed.
    setTopologyChanged();
    setDirty(to);
    return TmStatus::kSuccess;
}

TmStatus TmDirectedGraph::disconnect(NodeId from, NodeId to) {
    if (from == to || !has_edge(from, to)) return TmStatus::kIgnored;
    setTopologyChanged();
    setDirty(to);
    remove_edge(from, to);
    return TmStatus::kSuccess;
}

TmStatus TmDirectedGraph::enableNode(NodeId id, bool enabled) {
    setTopologyChanged();
    if (const Slot slot = slot_of(id); slot != kNoSlot) {
        set_edge_values(slot, enabled ? 1 : 0);
        for (const NodeId to : getOutgoing(id)) setDirty(to);
    }
    invalidate(TmUiChange::RemovedUnremoved);
    TmEnqueue<TmRemovedUnremovedEvent>(id);
    return TmStatus::kSuccess;
}

void TmDirectedGraph::setTopologyChanged() {
    topologyChanged_ = true;
    ++topology_;
    invalidate(TmUiChange::Topology);
}

void TmDirectedGraph::setDirty(NodeId id) {
    const Slot slot = slot_of(id);
    if (slot == kNoSlot) {
        staleDirty_.insert(id);
    } else {
        markDirty(slot);
        queue_.assign(1, slot);
        propagateFrom(queue_);
    }
    announce(id, slot);
}

void TmDirectedGraph::propagateDirty(NodeId id) {
    queue_.clear();
    if (id == 0) {
        for (Slot slot = 0; slot < flags_.size(); ++slot)
            if (flags_[slot] & kDirty) queue_.push_back(slot);
    } else if (const Slot slot = slot_of(id); slot != kNoSlot) {
        queue_.push_back(slot);
    }
    propagateFrom(queue_);
}

// Breadth first, as a queue that only grows; a node dirty already is neither
// queued again nor walked through.
void TmDirectedGraph::propagateFrom(std::vector<Slot>& queue) {
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (const OutEdge& edge : outgoing(queue[next]))
            if (edge.value != 0 && markDirty(edge.to)) queue.push_back(edge.to);
}

void TmDirectedGraph::announce(NodeId id, Slot slot) {
    if (slot == kNoSlot) {
        pendingStale_.insert(id);
    } else if (!(flags_[slot] & kPending)) {
        flags_[slot] |= kPending;
        pending_.push_back(id);
    }
}

void TmDirectedGraph::setClean(NodeId id) {
    if (const Slot slot = slot_of(id); slot != kNoSlot)
        clearDirty(slot);
    else
        staleDirty_.erase(id);
}

void TmDirectedGraph::clearDirty(Slot slot) {
    if (!(flags_[slot] & kDirty)) return;
    flags_[slot] &= static_cast<std::uint8_t>(~kDirty);
    --liveDirty_;
}

bool TmDirectedGraph::isDirty(NodeId id) const {
    if (const Slot slot = slot_of(id); slot != kNoSlot) return (flags_[slot] & kDirty) != 0;
    return staleDirty_.contains(id);
}

std::set<NodeId> TmDirectedGraph::dirtyNodes() const {
    std::set<NodeId> result = staleDirty_;
    for (Slot slot = 0; slot < flags_.size(); ++slot)
        if (flags_[slot] & kDirty) result.insert(at(slot).id);
    return result;
}

std::set<NodeId> TmDirectedGraph::pendingDirty() const {
    std::set<NodeId> result = pendingStale_;
    result.insert(pending_.begin(), pending_.end());
    return result;
}

std::vector<NodeId> TmDirectedGraph::getIncoming(NodeId id) const {
    std::vector<NodeId> result;
    if (const Slot slot = slot_of(id); slot != kNoSlot)
        for (const Slot from : incoming(slot)) result.push_back(at(from).id);
    return result;
}

std::vector<NodeId> TmDirectedGraph::getOutgoing(NodeId id) const {
    std::vector<NodeId> result;
    if (const Slot slot = slot_of(id); slot != kNoSlot)
        for (const OutEdge& edge : outgoing(slot)) result.push_back(at(edge.to).id);
    return result;
}

const std::vector<NodeId>& TmDirectedGraph::validIncoming(NodeId id) const {
    const Slot slot = slot_of(id);
    return slot == kNoSlot ? noIds() : validNeighbours(slot, true);
}

const std::vector<NodeId>& TmDirectedGraph::validOutgoing(NodeId id) const {
    const Slot slot = slot_of(id);
    return slot == kNoSlot ? noIds() : validNeighbours(slot, false);
}

bool TmDirectedGraph::testValidity(Slot slot) const {
    const bool valid = Tumbra::Graph::isValidEntity(at(slot).payload.entity);
    validity_[slot] = topology_ << 1 | (valid ? 1 : 0);
    return valid;
}

const std::vector<NodeId>& TmDirectedGraph::validNeighbours(Slot slot, bool inputs) const {
    if ((inputs ? incoming(slot).size() : outgoing(slot).size()) == 0) return noIds();
    NeighbourCache& cache = (inputs ? validIncoming_ : validOutgoing_)[slot];
    if (cache.topology == topology_) return cache.ids;
    cache.topology = topology_;
    cache.ids.clear();
    const auto keep = [&](Slot neighbour) {
        if (validAt(neighbour)) cache.ids.push_back(at(neighbour).id);
    };
    if (inputs)
        for (const Slot from : incoming(slot)) keep(from);
    else
        for (const OutEdge& edge : outgoing(slot)) keep(edge.to);
    return cache.ids;
}

std::unordered_map<NodeId, _NodePayload> TmDirectedGraph::getValidNodes() const {
    std::unordered_map<NodeId, _NodePayload> result;
    for (Slot slot = 0; slot < slot_count(); ++slot) {
        const Vertex& vertex = at(slot);
        if (vertex.id != 0 && Tumbra::Graph::isValidEntity(vertex.payload.entity))
            result.emplace(vertex.id, vertex.payload);
    }
    return result;
}

std::set<NodeId> TmDirectedGraph::getRoots() const {
    std::set<NodeId> roots;
    for (Slot slot = 0; slot < slot_count(); ++slot) {
        const Vertex& vertex = at(slot);
        if (vertex.id != 0 && Tumbra::Graph::isValidEntity(vertex.payload.entity) &&
            validIncoming(vertex.id).empty())
            roots.insert(vertex.id);
    }
    return roots;
}

bool TmDirectedGraph::isValid() {
    if (topologyChanged_) {
        valid_ = !hasCycle();
        topologyChanged_ = false;
    }
    sweepStaleDirty();
    return valid_;
}

void TmDirectedGraph::sweepStaleDirty() {
    if (staleDirty_.empty()) return;
    spdlog::debug("Removed {} stale dirty nodes", staleDirty_.size());
    staleDirty_.clear();
}

// The order is that of a depth-first pre-order walk over the inputs, read
// backwards with repeats dropped. That equals a post-order walk that visits
// each node once, taking the inputs last added first: linear in the nodes
// visited where the pre-order walk grows with the number of paths.
void TmDirectedGraph::upstreamOrder(NodeId id, bool dirtyOnly, std::vector<NodeId>& order) const {
    order.clear();
    const Slot start = slot_of(id);
    if (start == kNoSlot || (dirtyOnly && !(flags_[start] & kDirty))) return;
    seen_.begin(slot_count());
    seen_.mark(start);
    frames_.assign(1, {start, incoming(start).size()});
    while (!frames_.empty()) {
        Frame& frame = frames_.back();
        if (frame.left == 0) {
            order.push_back(at(frame.slot).id);
            frames_.pop_back();
            continue;
        }
        const Slot input = incoming(frame.slot)[--frame.left];
        if ((!dirtyOnly || (flags_[input] & kDirty)) && validAt(input) && seen_.mark(input))
            frames_.push_back({input, incoming(input).size()});
    }
}

std::vector<NodeId> TmDirectedGraph::computeEvaluationOrder(NodeId id) const {
    std::vector<NodeId> order;
    upstreamOrder(id, true, order);
    return order;
}

void TmDirectedGraph::computeEvaluationOrder(NodeId id, std::vector<NodeId>& order) const {
    upstreamOrder(id, true, order);
}

std::vector<NodeId> TmDirectedGraph::computeDependents(NodeId id) const {
    std::vector<NodeId> order;
    upstreamOrder(id, false, order);
    return order;
}

void TmDirectedGraph::pollEvents() {
    // Flags and ids are taken before the handlers run, so what they change
    // is announced at the next poll.
    if (std::exchange(topologyChanged_, false)) TmEmit<TmTopologyChangedEvent>(this);
    for (const NodeId id : takePending()) TmEmit<TmDirtyEvent>(id, this);
    sweepStaleDirty();
    TmFlush<TmRemovedUnremovedEvent>();
}

std::vector<NodeId> TmDirectedGraph::takePending() {
    std::vector<NodeId> ids = std::exchange(pending_, {});
    for (const NodeId id : ids)
        if (const Slot slot = slot_of(id); slot != kNoSlot)
            flags_[slot] &= static_cast<std::uint8_t>(~kPending);
    ids.insert(ids.end(), pendingStale_.begin(), pendingStale_.end());
    pendingStale_.clear();
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}
