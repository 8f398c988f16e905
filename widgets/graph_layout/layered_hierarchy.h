#pragma once

#include <vector>

#include "widgets/graph_layout/subgraph.h"

namespace Tumbra::drag::detail {

/// The layered form of one part. Outside the phases' own work
/// `layers`[`ranking`[v]][`pos`[v]] == v for every vertex of the part.
struct hierarchy {
    vertex_map<int> ranking;               ///< layer of each vertex
    vertex_map<int> pos;                   ///< index of each vertex within its layer
    std::vector<std::vector<int>> layers;  ///< vertices of each layer, left to right
    subgraph* g = nullptr;

    std::vector<int>& layer(int v) { return layers[ranking[v]]; }
    const std::vector<int>& layer(int v) const { return layers[ranking[v]]; }
    /// Sets `pos` of every vertex from its index in `layers`.
    void renumber();
};

/// An edge that spanned more than one layer, and the chain that replaced it.
struct long_edge {
    edge orig;
    std::vector<int> path;  ///< source, the dummy vertices, target
};

/// Splits every edge spanning more than one layer into a chain of new dummy
/// vertices, one per layer crossed, each appended at the right end of its
/// layer; returns the split edges in the order met.
std::vector<long_edge> add_dummy_nodes(hierarchy& h);

}  // namespace Tumbra::drag::detail
