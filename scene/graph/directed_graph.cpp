#include "scene/graph/directed_graph.h"

#include <deque>
#include <unordered_set>
#include <utility>

#include <spdlog/spdlog.h>

#include "core/context/ui_invalidation.h"
#include "core/events/events.h"
#include "core/events/graph_events.h"
#include "scene/graph/entity_validity.h"

using NodeId = TmDirectedGraph::NodeId;

namespace {

/// Raises the interface's counter of one kind of change.
void invalidate(TmUiChange change) {
    ++TmGlobals->get<TmUiInvalidation>()[change];
}

}  // namespace

NodeId TmDirectedGraph::addNode(const _NodePayload& payload) {
    setTopologyChanged();
    const NodeId id = add_vertex(payload);
    setDirty(id);
    return id;
}

TmStatus TmDirectedGraph::removeNode(NodeId id) {
    setTopologyChanged();
    for (const NodeId to : getOutgoing(id)) setDirty(to);
    remove_vertex(id);
    return TmStatus::kSuccess;
}

TmStatus TmDirectedGraph::connect(NodeId from, NodeId to, int value) {
    if (from == to) return TmStatus::kIgnored;
    require_vertices(from, to);
    if (has_edge(from, to)) return TmStatus::kIgnored;
    if (reaches(to, from)) {
        spdlog::warn("Refused edge {} -> {}: it would close a cycle", from, to);
        return TmStatus::kFailure;
    }
    setTopologyChanged();
    setDirty(to);
    add_edge(from, to, value);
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
    const int flag = enabled ? 1 : 0;
    if (Vertex* vertex = find_vertex(id)) {
        for (const NodeId from : vertex->incoming) *find_edge(from, id) = flag;
        for (const NodeId to : getOutgoing(id)) {
            *find_edge(id, to) = flag;
            setDirty(to);
        }
    }
    invalidate(TmUiChange::RemovedUnremoved);
    TmEnqueue<TmRemovedUnremovedEvent>(id);
    return TmStatus::kSuccess;
}

void TmDirectedGraph::setTopologyChanged() {
    topologyChanged = true;
    ++topologyRevision;
    validIncomingCache.clear();
    validOutgoingCache.clear();
    invalidate(TmUiChange::Topology);
}

void TmDirectedGraph::setDirty(NodeId id) {
    dirtyNodes.insert(id);
    propagateDirty(id);
    pendingDirty.insert(id);
}

void TmDirectedGraph::propagateDirty(NodeId id) {
    std::deque<NodeId> queue;
    if (id == 0)
        queue.assign(dirtyNodes.begin(), dirtyNodes.end());
    else
        queue.push_back(id);
    while (!queue.empty()) {
        const Vertex* vertex = find_vertex(queue.front());
        queue.pop_front();
        if (!vertex) continue;
        for (const OutEdge& edge : vertex->outgoing)
            if (edge.value != 0 && dirtyNodes.insert(edge.to).second) queue.push_back(edge.to);
    }
}

void TmDirectedGraph::setClean(NodeId id) {
    dirtyNodes.erase(id);
}

std::vector<NodeId> TmDirectedGraph::getIncoming(NodeId id) const {
    const Vertex* vertex = find_vertex(id);
    return vertex ? vertex->incoming : std::vector<NodeId>();
}

std::vector<NodeId> TmDirectedGraph::getOutgoing(NodeId id) const {
    std::vector<NodeId> result;
    if (const Vertex* vertex = find_vertex(id))
        for (const OutEdge& edge : vertex->outgoing) result.push_back(edge.to);
    return result;
}

namespace {

template <typename Ids, typename Graph>
std::vector<NodeId> keepValid(const Ids& ids, const Graph& graph) {
    std::vector<NodeId> result;
    for (const NodeId id : ids)
        if (Tumbra::Graph::isValidEntity(graph.get_vertex(id).entity)) result.push_back(id);
    return result;
}

}  // namespace

const std::vector<NodeId>& TmDirectedGraph::validIncoming(NodeId id) const {
    const auto cached = validIncomingCache.find(id);
    if (cached != validIncomingCache.end()) return cached->second;
    const Vertex* vertex = find_vertex(id);
    return validIncomingCache[id] =
               vertex ? keepValid(vertex->incoming, *this) : std::vector<NodeId>();
}

const std::vector<NodeId>& TmDirectedGraph::validOutgoing(NodeId id) const {
    const auto cached = validOutgoingCache.find(id);
    if (cached != validOutgoingCache.end()) return cached->second;
    return validOutgoingCache[id] = keepValid(getOutgoing(id), *this);
}

std::unordered_map<NodeId, _NodePayload> TmDirectedGraph::getValidNodes() const {
    std::unordered_map<NodeId, _NodePayload> result;
    for (const auto& [id, vertex] : vertices())
        if (Tumbra::Graph::isValidEntity(vertex.payload.entity)) result.emplace(id, vertex.payload);
    return result;
}

std::set<NodeId> TmDirectedGraph::getRoots() const {
    std::set<NodeId> roots;
    for (const auto& [id, vertex] : vertices())
        if (Tumbra::Graph::isValidEntity(vertex.payload.entity) && validIncoming(id).empty())
            roots.insert(id);
    return roots;
}

bool TmDirectedGraph::isValid() {
    if (topologyChanged) {
        valid = !hasCycle();
        topologyChanged = false;
        const std::size_t removed =
            std::erase_if(dirtyNodes, [this](NodeId id) { return !has_vertex(id); });
        if (removed) spdlog::debug("Removed {} stale dirty nodes", removed);
    }
    return valid;
}

// The order is that of a depth-first pre-order walk over the inputs, read
// backwards with repeats dropped. That equals a post-order walk that visits
// each node once, taking the inputs last added first: linear in the nodes
// visited where the pre-order walk grows with the number of paths.
std::vector<NodeId> TmDirectedGraph::upstreamOrder(NodeId id, bool dirtyOnly) const {
    std::vector<NodeId> order;
    if (!has_vertex(id) || (dirtyOnly && !isDirty(id))) return order;
    std::unordered_set<NodeId> seen{id};
    struct Frame {
        NodeId id;
        const std::vector<NodeId>* inputs;
        std::size_t left;
    };
    std::vector<Frame> stack;
    const auto enter = [&](NodeId node) {
        const std::vector<NodeId>& inputs = validIncoming(node);
        stack.push_back({node, &inputs, inputs.size()});
    };
    enter(id);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.left == 0) {
            order.push_back(frame.id);
            stack.pop_back();
            continue;
        }
        const NodeId input = (*frame.inputs)[--frame.left];
        if ((!dirtyOnly || isDirty(input)) && seen.insert(input).second) enter(input);
    }
    return order;
}

std::vector<NodeId> TmDirectedGraph::computeEvaluationOrder(NodeId id) const {
    return upstreamOrder(id, true);
}

std::vector<NodeId> TmDirectedGraph::computeDependents(NodeId id) const {
    return upstreamOrder(id, false);
}

void TmDirectedGraph::pollEvents() {
    // Flags and sets are taken before the handlers run, so what they change
    // is announced at the next poll.
    if (std::exchange(topologyChanged, false)) TmEmit<TmTopologyChangedEvent>(this);
    for (const NodeId id : std::exchange(pendingDirty, {})) TmEmit<TmDirtyEvent>(id, this);
    TmFlush<TmRemovedUnremovedEvent>();
}
