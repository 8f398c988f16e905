#include "widgets/graph_layout/sugiyama_layout.h"

#include <algorithm>
#include <utility>

namespace Tumbra::drag {

using namespace detail;

sugiyama_layout::sugiyama_layout(graph g)
    : graph_(std::move(g)), original_vertex_count_(graph_.vertex_count()),
      settings_(settings::of(graph_)), cycle_removal_(std::make_unique<dfs_removal>()),
      layering_(std::make_unique<network_simplex_layering>()),
      crossing_reduction_(std::make_unique<barycentric_heuristic>()),
      positioning_(std::make_unique<fast_and_simple_positioning>(settings_, &nodes_, &boxes_)),
      edge_router_(std::make_unique<router>(&settings_, &nodes_, &paths_)) {
    build();
}

void sugiyama_layout::build() {
    auto parts = split(graph_);
    init_nodes();
    vec2 start;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const vec2 s = process_subgraph(parts[i], start);
        height_ = std::max(height_, s.y);
        width_ += s.x + (i > 0 ? settings_.node_dist : 0);
        start.x += s.x + settings_.node_dist;
    }
    nodes_.resize(original_vertex_count_);
}

void sugiyama_layout::init_nodes() {
    const int n = graph_.vertex_count();
    const float ns = settings_.node_size;
    nodes_.resize(n);
    boxes_.resize(n);
    for (int i = 0; i < n; ++i) {
        nodes_[i] = {i, {0, 0}, ns};
        boxes_[i] = {{2 * ns, 2 * ns}, {ns, ns}};
    }
}

vec2 sugiyama_layout::process_subgraph(subgraph& part, vec2 start) {
    rev_edges rev = cycle_removal_->run(part);
    hierarchy h = layering_->run(part);
    const auto long_edges = add_dummy_nodes(h);
    update_reversed_edges(rev, long_edges);
    update_dummy_nodes();
    crossing_reduction_->run(h);
    for (const int v : rev.loops) boxes_[v].size.x += settings_.loop_size;
    const vec2 size = positioning_->run(h, start);
    edge_router_->run(h, rev);
    return size;
}

void sugiyama_layout::update_reversed_edges(rev_edges& rev,
                                            const std::vector<long_edge>& long_edges) const {
    for (const auto& e : long_edges) {
        const int u = e.orig.from;
        const int v = e.orig.to;
        if (rev.reversed.erase_first(u, v))
            rev.reversed.insert(e.path[0], e.path[1]);
        else if (rev.collapsed.erase_first(u, v))
            rev.collapsed.insert(e.path[0], e.path[1]);
    }
}

void sugiyama_layout::update_dummy_nodes() {
    const int n = graph_.vertex_count();
    boxes_.resize(n);
    for (int i = static_cast<int>(nodes_.size()); i < n; ++i) nodes_.push_back({i, {0, 0}, 0});
}

}  // namespace Tumbra::drag
