#pragma once

#include <optional>
#include <vector>

#include "widgets/graph_layout/layered_hierarchy.h"

namespace Tumbra::drag::detail {

/// Phase interface: assigns the layers of an acyclic part without self-loops.
class layering {
public:
    virtual hierarchy run(subgraph& part) = 0;
    virtual ~layering() = default;
};

/// One vertex of the spanning tree of tight edges.
struct tree_node {
    std::optional<int> parent;  ///< empty for the root and vertices not yet in the tree
    int u = 0;
    int cut_value = 0;          ///< cut value of the tree edge to the parent
    int cut_carry = 0;          ///< `cut_value` less the edges between the parent and this subtree
    std::vector<int> children;  ///< in the order attached
    int low = 0;                ///< smallest post-order number in the subtree
    int lim = 0;                ///< post-order number
};

/// A tree edge: `from` is the parent end; `dir` is +1 when the graph edge runs
/// from -> to, -1 when it runs to -> from.
struct tree_edge {
    edge e;
    int dir = 1;
};

struct tight_tree {
    vertex_map<tree_node> nodes;

    void add_child(int parent, int child);
    /// Numbers the subtree of v in post-order from `start`; returns the next number.
    int postorder_search(int v, int start);
    /// Hangs entering.to below entering.from, turning the parent chain from
    /// entering.to up to leaving.to around and dropping the leaving edge.
    void swap_edges(edge entering, edge leaving);
    /// Whether w lies in the subtree of b.
    bool in_subtree(int b, int w) const;
};

/// Layering of minimal total edge length by network simplex, starting from the
/// longest-path layering. The exchange loop is bounded: when it reaches its
/// limit the part keeps the longest-path layering.
class network_simplex_layering final : public layering {
public:
    /// An empty limit takes `default_iteration_limit` of each part.
    explicit network_simplex_layering(std::optional<int> iteration_limit = std::nullopt);

    hierarchy run(subgraph& part) override;

    /// Exchanges allowed for a part of `vertices` vertices and `edges` edges.
    static int default_iteration_limit(int vertices, int edges);

private:
    hierarchy init_hierarchy(subgraph& part) const;
    void init_tree(hierarchy& h);
    int basic_tree(vertex_map<bool>& in_tree, const hierarchy& h, int v);
    void init_cut_values(const hierarchy& h, int parent, int child);
    void set_cut_value(const hierarchy& h, int parent, int child);
    std::optional<tree_edge> find_leaving_edge(const hierarchy& h) const;
    std::optional<tree_edge> find_entering_edge(const subgraph& part, const hierarchy& h,
                                                tree_edge leaving) const;
    void switch_tree_edges(const hierarchy& h, tree_edge leaving, tree_edge entering);
    void move_subtree(hierarchy& h, int v, int delta) const;
    /// False when the exchange loop stopped at the limit or without an entering edge.
    bool optimize_edge_length(const subgraph& part, hierarchy& h);

    std::optional<int> iteration_limit_;
    vertex_map<int> order_;  ///< index of each vertex in the part's list
    tight_tree tree_;
    int root_ = 0;
};

}  // namespace Tumbra::drag::detail
