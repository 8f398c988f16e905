#pragma once

#include <vector>

#include "widgets/graph_layout/layered_hierarchy.h"
#include "widgets/graph_layout/mersenne_twister.h"

namespace Tumbra::drag::detail {

/// Phase interface: reorders the vertices inside each layer of a hierarchy
/// whose edges all join consecutive layers.
class crossing_reduction {
public:
    virtual void run(hierarchy& h) = 0;
    virtual ~crossing_reduction() = default;
};

/// Edge crossings between consecutive layers.
int count_crossings(const hierarchy& h);

/// Sweeps sorting each layer by the barycentre of its neighbours in the
/// previous (downward) or next (upward) layer, each followed by a pass of
/// neighbour transpositions, until `forgiveness` sweeps in a row bring no
/// improvement; the best order seen is kept.
class barycentric_heuristic final : public crossing_reduction {
public:
    int iterations = 1;          ///< reduction runs; layers are shuffled between runs
    int forgiveness = 7;         ///< sweeps in a row without improvement that end a run
    bool transpose_pass = true;  ///< transposition pass after every sweep
    mersenne_twister engine{5489u};

    void run(hierarchy& h) override;

private:
    void reduce(hierarchy& h, int crossings);
    void barycenter(hierarchy& h, int sweep);
    void reorder_layer(hierarchy& h, vertex_map<float>& weights, int layer, bool use_preds);
    void transpose(hierarchy& h);
    void shuffle(hierarchy& h);

    std::vector<int> best_order_;  ///< in-layer index of every vertex in the best order
    int best_crossings_ = 0;
};

}  // namespace Tumbra::drag::detail
