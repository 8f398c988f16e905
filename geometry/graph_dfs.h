#pragma once

#include <cstdint>
#include <vector>

/// An undirected graph over the vertices 0..n-1, one list of neighbours per
/// vertex (a neighbour may appear more than once), and its connected parts.
class TmGraphDfs {
public:
    using Part = std::vector<std::int32_t>;

    /// n vertices without edges; a negative count throws std::out_of_range.
    explicit TmGraphDfs(std::int32_t n);
    explicit TmGraphDfs(std::uint32_t n);

    /// Adds v to the neighbours of u and u to those of v; a vertex outside
    /// 0..n-1 throws std::out_of_range.
    void addEdge(std::int32_t u, std::int32_t v);

    /// The connected parts, in the order of their smallest vertex; a part's
    /// vertices in the order of a depth-first search from that vertex.
    std::vector<Part> dfs() const;

    /// Adds v and every unvisited vertex reachable from it to the part, depth
    /// first in the order of the neighbour lists, and marks them visited. The
    /// search keeps its own stack: a part may hold every vertex of a large mesh.
    void visit(std::int32_t v, std::vector<bool>& visited, Part& part) const;

    /// Writes one line per vertex to the warning stream: the vertex, " -> ",
    /// then each neighbour followed by " ".
    void echo() const;

private:
    std::vector<std::vector<std::int32_t>> mNeighbours;
};
