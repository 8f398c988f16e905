#pragma once

#include <vector>

#include "widgets/graph_layout/subgraph.h"

namespace Tumbra::drag::detail {

/// Edge lists indexed by the first vertex of an edge.
struct edge_set : std::vector<std::vector<int>> {
    /// Appends b to entry a (no duplicate check).
    void insert(int a, int b);
    /// Whether entry a holds b.
    bool holds(int a, int b) const;
    /// Removes the first b from entry a; false when it holds none.
    bool erase_first(int a, int b);
};

/// What cycle removal did to a part's edges.
struct rev_edges {
    edge_set reversed;   ///< a holds b: the working edge a -> b stands for the input edge b -> a
    edge_set collapsed;  ///< a holds b: the input edge b -> a was dropped, a -> b stands for both
    std::vector<int> loops;  ///< one entry per removed self-loop
};

/// Phase interface: makes a part acyclic and free of self-loops.
class cycle_removal {
public:
    virtual rev_edges run(subgraph& part) = 0;
    virtual ~cycle_removal() = default;
};

/// Reverses the back edges of a depth-first search, drops a back edge whose
/// opposite edge exists, and removes self-loops.
class dfs_removal final : public cycle_removal {
public:
    rev_edges run(subgraph& part) override;
};

}  // namespace Tumbra::drag::detail
