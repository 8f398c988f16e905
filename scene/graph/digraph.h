#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tumbra::Graph {

/// A vertex id; 0 is never one.
using NodeId = unsigned long;

/// A directed graph of vertices with payloads and edges with int values.
/// Vertex ids start at 1 and only grow, so an id is never handed out twice.
/// Each vertex keeps its outgoing and incoming neighbours in the order the
/// edges were added; every walk over neighbours follows that order.
///
/// Edge lookups scan the shorter of the two neighbour lists, so a vertex with
/// many inputs (a container with its members) costs nothing extra as long as
/// each input has few outputs.
template <typename Payload>
class Digraph {
public:
    struct OutEdge {
        NodeId to;
        int value;
    };

    struct Vertex {
        Payload payload;
        std::vector<OutEdge> outgoing;
        std::vector<NodeId> incoming;
    };

    /// Adds a vertex under the next free id and returns the id.
    NodeId add_vertex(const Payload& payload) {
        while (vertices_.contains(next_id_)) ++next_id_;
        const NodeId id = next_id_++;
        vertices_.emplace(id, Vertex{payload, {}, {}});
        return id;
    }

    /// Removes a vertex with all its edges; an id that is no vertex removes nothing.
    void remove_vertex(NodeId id) {
        const auto it = vertices_.find(id);
        if (it == vertices_.end()) return;
        for (const OutEdge& edge : it->second.outgoing)
            eraseValue(vertices_.at(edge.to).incoming, id);
        for (const NodeId from : it->second.incoming) eraseTarget(vertices_.at(from).outgoing, id);
        vertices_.erase(it);
    }

    /// Adds an edge; throws std::invalid_argument unless both ids are vertices.
    /// An edge that exists already keeps its place and takes the new value.
    void add_edge(NodeId from, NodeId to, int value) {
        require_vertices(from, to);
        if (int* existing = find_edge(from, to)) {
            *existing = value;
            return;
        }
        vertices_.at(from).outgoing.push_back({to, value});
        vertices_.at(to).incoming.push_back(from);
    }

    /// Removes an edge; false when there was none.
    bool remove_edge(NodeId from, NodeId to) {
        if (!find_edge(from, to)) return false;
        eraseTarget(vertices_.at(from).outgoing, to);
        eraseValue(vertices_.at(to).incoming, from);
        return true;
    }

    /// Throws std::invalid_argument unless both ids are vertices.
    void require_vertices(NodeId from, NodeId to) const {
        if (!has_vertex(from) || !has_vertex(to))
            throw std::invalid_argument("edge between ids that are not both vertices: " +
                                        std::to_string(from) + " -> " + std::to_string(to));
    }

    bool has_vertex(NodeId id) const { return vertices_.contains(id); }
    bool has_edge(NodeId from, NodeId to) const { return find_edge(from, to) != nullptr; }

    /// The value of an edge, or null when there is none.
    const int* find_edge(NodeId from, NodeId to) const {
        const auto a = vertices_.find(from);
        const auto b = vertices_.find(to);
        if (a == vertices_.end() || b == vertices_.end()) return nullptr;
        const auto& outgoing = a->second.outgoing;
        const auto& incoming = b->second.incoming;
        if (incoming.size() < outgoing.size() &&
            std::find(incoming.begin(), incoming.end(), from) == incoming.end())
            return nullptr;
        const auto edge = std::find_if(outgoing.begin(), outgoing.end(),
                                       [to](const OutEdge& e) { return e.to == to; });
        return edge != outgoing.end() ? &edge->value : nullptr;
    }

    int* find_edge(NodeId from, NodeId to) {
        return const_cast<int*>(std::as_const(*this).find_edge(from, to));
    }

    /// The vertex of an id; throws std::out_of_range when there is none.
    const Vertex& vertex(NodeId id) const {
        const auto it = vertices_.find(id);
        if (it == vertices_.end())
            throw std::out_of_range("no vertex with id " + std::to_string(id));
        return it->second;
    }

    /// The vertex of an id, or null.
    const Vertex* find_vertex(NodeId id) const {
        const auto it = vertices_.find(id);
        return it != vertices_.end() ? &it->second : nullptr;
    }

    Vertex* find_vertex(NodeId id) {
        const auto it = vertices_.find(id);
        return it != vertices_.end() ? &it->second : nullptr;
    }

    /// The payload of an id; throws std::out_of_range when there is none.
    const Payload& get_vertex(NodeId id) const { return vertex(id).payload; }

    /// Every vertex by id, in no particular order.
    const std::unordered_map<NodeId, Vertex>& vertices() const { return vertices_; }

    /// Every vertex id in ascending order.
    std::vector<NodeId> vertex_ids() const {
        std::vector<NodeId> ids;
        ids.reserve(vertices_.size());
        for (const auto& entry : vertices_) ids.push_back(entry.first);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    /// Every edge (from, to), by ascending source id, then in the order added.
    std::vector<std::pair<NodeId, NodeId>> edges() const {
        std::vector<std::pair<NodeId, NodeId>> result;
        for (const NodeId from : vertex_ids())
            for (const OutEdge& edge : vertices_.at(from).outgoing)
                result.emplace_back(from, edge.to);
        return result;
    }

    std::size_t vertex_count() const { return vertices_.size(); }

    std::size_t edge_count() const {
        std::size_t count = 0;
        for (const auto& entry : vertices_) count += entry.second.outgoing.size();
        return count;
    }

    /// True when some path leads from a vertex back to itself (depth first).
    bool has_cycle() const {
        // 1: on the current path, 2: done.
        std::unordered_map<NodeId, char> state;
        std::vector<std::pair<NodeId, std::size_t>> stack;
        for (const auto& entry : vertices_) {
            if (state[entry.first]) continue;
            state[entry.first] = 1;
            stack.emplace_back(entry.first, 0);
            while (!stack.empty()) {
                auto& [id, next] = stack.back();
                const auto& outgoing = vertices_.at(id).outgoing;
                if (next == outgoing.size()) {
                    state[id] = 2;
                    stack.pop_back();
                    continue;
                }
                const NodeId to = outgoing[next++].to;
                char& mark = state[to];
                if (mark == 1) return true;
                if (mark == 0) {
                    mark = 1;
                    stack.emplace_back(to, 0);
                }
            }
        }
        return false;
    }

    /// True when a path of one or more edges leads from `from` to `to`.
    bool reaches(NodeId from, NodeId to) const {
        std::vector<NodeId> stack{from};
        std::unordered_map<NodeId, bool> seen{{from, true}};
        while (!stack.empty()) {
            const Vertex* vertex = find_vertex(stack.back());
            stack.pop_back();
            if (!vertex) continue;
            for (const OutEdge& edge : vertex->outgoing) {
                if (edge.to == to) return true;
                if (!std::exchange(seen[edge.to], true)) stack.push_back(edge.to);
            }
        }
        return false;
    }

private:
    static void eraseValue(std::vector<NodeId>& ids, NodeId id) {
        ids.erase(std::find(ids.begin(), ids.end(), id));
    }

    static void eraseTarget(std::vector<OutEdge>& edges, NodeId to) {
        edges.erase(std::find_if(edges.begin(), edges.end(),
                                 [to](const OutEdge& e) { return e.to == to; }));
    }

    std::unordered_map<NodeId, Vertex> vertices_;
    NodeId next_id_ = 1;
};

}  // namespace Tumbra::Graph
