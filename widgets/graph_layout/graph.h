#pragma once

#include <vector>

// Layered graph layout: input graph and output records. The layout engine
// (sugiyama_layout.h) names things in lower case with underscores, unlike
// the rest of the library.
namespace Tumbra::drag {

/// A point or extent in layout units (y grows downward, toward later layers).
struct vec2 {
    float x = 0;
    float y = 0;
};

/// A directed graph of integer vertices with its layout settings. A vertex is
/// added by appending an empty list to both `out_edges` and `in_edges`; its
/// index is the vertex count before it.
struct graph {
    float node_size = 25;   ///< radius of a vertex: half its box side
    float node_dist = 20;   ///< minimum gap between boxes in a layer and between parts
    float layer_dist = 40;  ///< gap between the boxes of consecutive layers
    float loop_angle = 55;  ///< degrees from the vertical at which a self-loop leaves and re-enters
    float loop_size = 25;   ///< horizontal reach of a self-loop beyond its vertex
    std::vector<std::vector<int>>
        out_edges;  ///< per vertex, targets in insertion order (repeats allowed)
    std::vector<std::vector<int>> in_edges;  ///< per vertex, sources in insertion order

    /// Number of vertices.
    int vertex_count() const { return static_cast<int>(out_edges.size()); }

    /// Appends the edge u -> v; both must be vertices. Self-loops and parallel
    /// edges are allowed.
    void add_edge(int u, int v);

    /// Removes the first occurrence of the edge u -> v, if there is one.
    void remove_edge(int u, int v);
};

/// The placed box of one input vertex.
struct node {
    int u = 0;       ///< vertex index
    vec2 pos;        ///< centre
    float size = 0;  ///< radius (`node_size` for input vertices)
};

/// The polyline of one edge, from the `from` end to the `to` end.
struct path {
    int from = 0;
    int to = 0;
    std::vector<vec2> points;
    bool bidirectional = false;  ///< stands for two opposite edges between the same vertices
};

}  // namespace Tumbra::drag
