#pragma once

#include <memory>
#include <vector>

#include "widgets/graph_layout/barycentric_heuristic.h"
#include "widgets/graph_layout/cycle_removal.h"
#include "widgets/graph_layout/fast_and_simple_positioning.h"
#include "widgets/graph_layout/graph.h"
#include "widgets/graph_layout/network_simplex_layering.h"
#include "widgets/graph_layout/router.h"
#include "widgets/graph_layout/settings.h"

namespace Tumbra::drag {

/// Layered layout of a directed graph, computed on construction: each
/// connected part goes through cycle removal, layering by network simplex,
/// dummy vertices for long edges, crossing reduction, horizontal coordinates
/// and edge routing, and the parts are placed side by side from left to
/// right. The same graph built by the same operations always gives the same
/// nodes and paths in the same order.
class sugiyama_layout {
public:
    /// Lays out `g`; vertex indices of its edges must lie within its vertex count.
    explicit sugiyama_layout(graph g);
    sugiyama_layout(const sugiyama_layout&) = delete;
    sugiyama_layout& operator=(const sugiyama_layout&) = delete;

    /// One node per input vertex, in vertex order.
    const std::vector<node>& nodes() const { return nodes_; }
    /// Self-loops of each part first, then one path per other edge.
    const std::vector<path>& paths() const { return paths_; }
    float width() const { return width_; }
    float height() const { return height_; }

private:
    void build();
    void init_nodes();
    vec2 process_subgraph(detail::subgraph& part, vec2 start);
    void update_reversed_edges(detail::rev_edges& rev,
                               const std::vector<detail::long_edge>& long_edges) const;
    void update_dummy_nodes();

    graph graph_;
    int original_vertex_count_;
    std::vector<detail::bounding_box> boxes_;
    std::vector<node> nodes_;
    std::vector<path> paths_;
    float width_ = 0;
    float height_ = 0;
    detail::settings settings_;
    std::unique_ptr<detail::cycle_removal> cycle_removal_;
    std::unique_ptr<detail::layering> layering_;
    std::unique_ptr<detail::crossing_reduction> crossing_reduction_;
    std::unique_ptr<detail::positioning> positioning_;
    std::unique_ptr<detail::edge_router> edge_router_;
};

}  // namespace Tumbra::drag
