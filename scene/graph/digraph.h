#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "scene/graph/list_pool.h"
#include "scene/graph/slot_marks.h"
#include "scene/graph/slot_table.h"

namespace Tumbra::Graph {

/// A directed acyclic graph of vertices with payloads and edges with int
/// values, in dense storage: vertices in a vector of slots (freed slots are
/// reused), neighbours as lists of slots in two pools (ListPool). Vertex ids
/// start at 1 and only grow, so
/// an id is never handed out twice; a SlotTable finds the slot of an id, and
/// a slot whose vertex went away answers no id of it.
///
/// Each vertex keeps its outgoing and incoming neighbours in the order the
/// edges were added; every walk over neighbours follows that order.
///
/// Acyclic by construction. Every vertex has a rank, and every edge runs from
/// a lower rank to a higher one (a topological order). An edge that agrees
/// with the ranks, leaves a vertex without inputs or enters one without
/// outputs is added in constant time. Otherwise the vertices whose ranks lie
/// between its ends and that the edge affects are searched: the edge is
/// refused when it would close a cycle, else they are ranked anew (Pearce and
/// Kelly's dynamic topological order).
///
/// A plain value: copies carry every member. Host thread only.
template <typename Payload>
class Digraph {
public:
    struct OutEdge {
        Slot to;
        int value;
    };

    struct Vertex {
        NodeId id = 0;  ///< 0 while the slot is free
        std::int64_t rank = 0;
        Payload payload{};
        typename ListPool<OutEdge>::Range outgoing;
        typename ListPool<Slot>::Range incoming;
    };

    // Slots.

    /// The slot of an id, or kNoSlot.
    Slot slot_of(NodeId id) const { return ids_.find(id); }
    /// The number of slots, free ones included.
    std::size_t slot_count() const { return vertices_.size(); }
    /// The vertex in a slot; its id is 0 when the slot is free.
    const Vertex& at(Slot slot) const { return vertices_[slot]; }
    /// The edges out of a slot's vertex, in the order added; valid until
    /// the next change of edges.
    std::span<const OutEdge> outgoing(Slot slot) const {
        return out_.view(vertices_[slot].outgoing);
    }
    /// The slots of the vertices with an edge into a slot's vertex.
    std::span<const Slot> incoming(Slot slot) const { return in_.view(vertices_[slot].incoming); }

    // Vertices and edges.

    /// Adds a vertex under the next id and returns the id.
    NodeId add_vertex(const Payload& payload) {
        Slot slot;
        if (free_.empty()) {
            slot = static_cast<Slot>(vertices_.size());
            vertices_.emplace_back();
        } else {
            slot = free_.back();
            free_.pop_back();
        }
        Vertex& vertex = vertices_[slot];
        vertex.id = next_id_++;
        vertex.rank = ++highest_rank_;
        vertex.payload = payload;
        ids_.add(vertex.id, slot);
        ++vertex_count_;
        return vertex.id;
    }

    /// Removes a vertex with all its edges; an id that is no vertex removes nothing.
    void remove_vertex(NodeId id) {
        const Slot slot = slot_of(id);
        if (slot == kNoSlot) return;
        Vertex& vertex = vertices_[slot];
        for (const OutEdge& edge : outgoing(slot)) erase_incoming(edge.to, slot);
        for (const Slot from : incoming(slot)) erase_outgoing(from, slot);
        edge_count_ -= vertex.outgoing.size + vertex.incoming.size;
        ids_.remove(id);
        vertex.id = 0;
        vertex.payload = {};
        out_.release(vertex.outgoing);
        in_.release(vertex.incoming);
        free_.push_back(slot);
        --vertex_count_;
        compact_if_sparse();
    }

    /// Adds an edge, or gives an existing one the value. False, changing
    /// nothing, when the edge would close a cycle (a self edge included).
    /// Throws std::invalid_argument unless both ids are vertices.
    bool add_edge(NodeId from, NodeId to, int value) {
        require_vertices(from, to);
        const Slot a = slot_of(from);
        const Slot b = slot_of(to);
        if (int* existing = find_edge(a, b)) {
            *existing = value;
            return true;
        }
        if (a == b || !rank_for_edge(a, b)) return false;
        out_.push_back(vertices_[a].outgoing, {b, value});
        in_.push_back(vertices_[b].incoming, a);
        ++edge_count_;
        compact_if_sparse();
        return true;
    }

    /// Removes an edge; false when there was none. The ranks stay valid.
    bool remove_edge(NodeId from, NodeId to) {
        const Slot a = slot_of(from);
        const Slot b = slot_of(to);
        if (a == kNoSlot || b == kNoSlot || !find_edge(a, b)) return false;
        erase_outgoing(a, b);
        erase_incoming(b, a);
        --edge_count_;
        return true;
    }

    /// Sets the value of every edge into and out of the vertex in a slot.
    void set_edge_values(Slot slot, int value) {
        for (const Slot from : incoming(slot)) *find_edge(from, slot) = value;
        for (OutEdge& edge : out_.view(vertices_[slot].outgoing)) edge.value = value;
    }

    /// Throws std::invalid_argument unless both ids are vertices.
    void require_vertices(NodeId from, NodeId to) const {
        if (!has_vertex(from) || !has_vertex(to))
            throw std::invalid_argument("edge between ids that are not both vertices: " +
                                        std::to_string(from) + " -> " + std::to_string(to));
    }

    // Queries.

    bool has_vertex(NodeId id) const { return slot_of(id) != kNoSlot; }
    bool has_edge(NodeId from, NodeId to) const { return find_edge(from, to) != nullptr; }

    /// The value of an edge, or null when there is none.
    const int* find_edge(NodeId from, NodeId to) const {
        const Slot a = slot_of(from);
        const Slot b = slot_of(to);
        return a == kNoSlot || b == kNoSlot ? nullptr : find_edge(a, b);
    }

    /// The payload of an id; throws std::out_of_range when there is none.
    const Payload& get_vertex(NodeId id) const {
        const Payload* payload = find_payload(id);
        if (!payload) throw std::out_of_range("no vertex with id " + std::to_string(id));
        return *payload;
    }

    /// The payload of an id, or null.
    const Payload* find_payload(NodeId id) const {
        const Slot slot = slot_of(id);
        return slot == kNoSlot ? nullptr : &vertices_[slot].payload;
    }

    /// The number of edges into a vertex; 0 for an id that is no vertex.
    std::size_t in_degree(NodeId id) const {
        const Slot slot = slot_of(id);
        return slot == kNoSlot ? 0 : vertices_[slot].incoming.size;
    }

    /// Every vertex id in ascending order.
    std::vector<NodeId> vertex_ids() const {
        std::vector<NodeId> ids;
        ids.reserve(vertex_count_);
        for (const Vertex& vertex : vertices_)
            if (vertex.id != 0) ids.push_back(vertex.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    /// Every edge (from, to), by ascending source id, then in the order added.
    std::vector<std::pair<NodeId, NodeId>> edges() const {
        std::vector<std::pair<NodeId, NodeId>> result;
        result.reserve(edge_count_);
        for (const NodeId from : vertex_ids())
            for (const OutEdge& edge : outgoing(slot_of(from)))
                result.emplace_back(from, vertices_[edge.to].id);
        return result;
    }

    std::size_t vertex_count() const { return vertex_count_; }
    /// The pages of the id table that hold slots (SlotTable).
    std::size_t held_pages() const { return ids_.held_pages(); }
    std::size_t edge_count() const { return edge_count_; }

    /// True when some path leads from a vertex back to itself (depth first);
    /// never, as edges closing one are refused, but checked all the same.
    bool has_cycle() const {
        enum : char { kNew, kOnPath, kDone };
        std::vector<char> state(vertices_.size(), kNew);
        std::vector<std::pair<Slot, std::size_t>> path;
        for (Slot root = 0; root < vertices_.size(); ++root) {
            if (vertices_[root].id == 0 || state[root] != kNew) continue;
            state[root] = kOnPath;
            path.emplace_back(root, 0);
            while (!path.empty()) {
                auto& [slot, next] = path.back();
                const std::span<const OutEdge> edges = outgoing(slot);
                if (next == edges.size()) {
                    state[slot] = kDone;
                    path.pop_back();
                    continue;
                }
                const Slot to = edges[next++].to;
                if (state[to] == kOnPath) return true;
                if (state[to] == kNew) {
                    state[to] = kOnPath;
                    path.emplace_back(to, 0);
                }
            }
        }
        return false;
    }

    /// True when a path of one or more edges leads from `from` to `to`. Only
    /// vertices ranked between the two are searched.
    bool reaches(NodeId from, NodeId to) const {
        const Slot a = slot_of(from);
        const Slot b = slot_of(to);
        if (a == kNoSlot || b == kNoSlot) return false;
        const std::int64_t limit = vertices_[b].rank;
        if (vertices_[a].rank >= limit) return false;
        marks_.begin(vertices_.size());
        stack_.assign(1, a);
        while (!stack_.empty()) {
            const Slot slot = stack_.back();
            stack_.pop_back();
            for (const OutEdge& edge : outgoing(slot)) {
                if (edge.to == b) return true;
                if (vertices_[edge.to].rank < limit && marks_.mark(edge.to))
                    stack_.push_back(edge.to);
            }
        }
        return false;
    }

private:
    const int* find_edge(Slot a, Slot b) const {
        const std::span<const OutEdge> edges = outgoing(a);
        const std::span<const Slot> inputs = incoming(b);
        // Scan the shorter list first: a container with many members has
        // many inputs, each member few outputs.
        if (inputs.size() < edges.size() &&
            std::find(inputs.begin(), inputs.end(), a) == inputs.end())
            return nullptr;
        const auto edge =
            std::find_if(edges.begin(), edges.end(), [b](const OutEdge& e) { return e.to == b; });
        return edge != edges.end() ? &edge->value : nullptr;
    }

    int* find_edge(Slot a, Slot b) {
        return const_cast<int*>(std::as_const(*this).find_edge(a, b));
    }

    /// Makes the ranks agree with a new edge a -> b; false when none can, as
    /// b reaches a.
    bool rank_for_edge(Slot a, Slot b) {
        Vertex& from = vertices_[a];
        Vertex& to = vertices_[b];
        if (from.rank < to.rank) return true;
        if (from.incoming.size == 0) {
            from.rank = --lowest_rank_;
            return true;
        }
        if (to.outgoing.size == 0) {
            to.rank = ++highest_rank_;
            return true;
        }
        return rerank(a, b);
    }

    /// The vertices below b ranked under a, and those above a ranked over b,
    /// share out their ranks anew: those above a first, each group in its old
    /// order. False, changing nothing, when a lies below b.
    bool rerank(Slot a, Slot b) {
        const std::int64_t lower = vertices_[b].rank;
        const std::int64_t upper = vertices_[a].rank;
        marks_.begin(vertices_.size());
        const bool acyclic = collect(b, below_, [&](Slot slot, auto follow) {
            for (const OutEdge& edge : outgoing(slot)) {
                if (edge.to == a) return false;
                if (vertices_[edge.to].rank < upper) follow(edge.to);
            }
            return true;
        });
        if (!acyclic) return false;
        collect(a, above_, [&](Slot slot, auto follow) {
            for (const Slot from : incoming(slot))
                if (vertices_[from].rank > lower) follow(from);
            return true;
        });
        const auto byRank = [this](Slot x, Slot y) {
            return vertices_[x].rank < vertices_[y].rank;
        };
        std::sort(below_.begin(), below_.end(), byRank);
        std::sort(above_.begin(), above_.end(), byRank);
        ranks_.clear();
        for (const Slot slot : above_) ranks_.push_back(vertices_[slot].rank);
        for (const Slot slot : below_) ranks_.push_back(vertices_[slot].rank);
        std::sort(ranks_.begin(), ranks_.end());
        std::size_t next = 0;
        for (const Slot slot : above_) vertices_[slot].rank = ranks_[next++];
        for (const Slot slot : below_) vertices_[slot].rank = ranks_[next++];
        return true;
    }

    /// Depth first from `start`, unmarked slots only, listing the slots met
    /// in `found`. step(slot, follow) calls follow on each neighbour to go on
    /// to; it returns false to stop the walk, and so does collect.
    template <typename Step>
    bool collect(Slot start, std::vector<Slot>& found, Step step) {
        found.clear();
        marks_.mark(start);
        stack_.assign(1, start);
        const auto follow = [this](Slot next) {
            if (marks_.mark(next)) stack_.push_back(next);
        };
        while (!stack_.empty()) {
            const Slot slot = stack_.back();
            stack_.pop_back();
            found.push_back(slot);
            if (!step(slot, follow)) return false;
        }
        return true;
    }

    /// Takes `from` out of the inputs of `slot`.
    void erase_incoming(Slot slot, Slot from) {
        const std::span<const Slot> inputs = incoming(slot);
        const auto at = std::find(inputs.begin(), inputs.end(), from) - inputs.begin();
        in_.erase(vertices_[slot].incoming, static_cast<std::uint32_t>(at));
    }

    /// Takes the edge to `to` out of the outputs of `slot`.
    void erase_outgoing(Slot slot, Slot to) {
        const std::span<const OutEdge> edges = outgoing(slot);
        const auto at = std::find_if(edges.begin(), edges.end(),
                                     [to](const OutEdge& e) { return e.to == to; }) -
                        edges.begin();
        out_.erase(vertices_[slot].outgoing, static_cast<std::uint32_t>(at));
    }

    /// Closes the holes of a pool once they make up half of it.
    void compact_if_sparse() {
        const auto each = [this](auto member) {
            return [this, member](auto visit) {
                for (Vertex& vertex : vertices_)
                    if (vertex.id != 0) visit(vertex.*member);
            };
        };
        if (out_.sparse()) out_.compact(each(&Vertex::outgoing));
        if (in_.sparse()) in_.compact(each(&Vertex::incoming));
    }

    std::vector<Vertex> vertices_;
    ListPool<OutEdge> out_;
    ListPool<Slot> in_;
    std::vector<Slot> free_;
    SlotTable ids_;
    NodeId next_id_ = 1;
    std::int64_t lowest_rank_ = 0;
    std::int64_t highest_rank_ = 0;
    std::size_t vertex_count_ = 0;
    std::size_t edge_count_ = 0;

    // Scratch of the searches.
    mutable SlotMarks marks_;
    mutable std::vector<Slot> stack_;
    std::vector<Slot> below_;
    std::vector<Slot> above_;
    std::vector<std::int64_t> ranks_;
};

}  // namespace Tumbra::Graph
