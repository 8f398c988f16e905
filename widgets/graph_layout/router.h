#pragma once

#include <array>
#include <optional>
#include <vector>

#include "widgets/graph_layout/cycle_removal.h"
#include "widgets/graph_layout/layered_hierarchy.h"
#include "widgets/graph_layout/settings.h"

namespace Tumbra::drag::detail {

/// Phase interface: appends the paths of a placed part's edges.
class edge_router {
public:
    virtual void run(hierarchy& h, const rev_edges& rev) = 0;
    virtual ~edge_router() = default;
};

/// Polylines from boundary circle to boundary circle through the dummy
/// vertices of long edges. Each vertex keeps a vertical anchor offset per
/// direction quadrant, grown in steps of 5 up to `node_size` until the edges
/// clear their neighbouring vertices; reversed edges come back in their input
/// direction and self-loops become square paths on the right of their vertex.
class router final : public edge_router {
public:
    router(const settings* s, std::vector<node>* nodes, std::vector<path>* paths);

    void run(hierarchy& h, const rev_edges& rev) override;

    float clearance = 5;    ///< free distance beyond a neighbour's radius
    float loop_margin = 5;  ///< degrees below `loop_angle` an edge beside a self-loop may leave at

private:
    vec2 pos(int v) const { return (*nodes_)[v].pos; }
    void make_loop_square(int v);
    void set_reg_shift2(const hierarchy& h, edge e, vec2 dir);
    void set_shift2(const hierarchy& h, edge e, std::optional<int> na, std::optional<int> nc,
                    vec2 dir);
    void check_loop(edge e);
    void unify_dummy_shifts(const hierarchy& h);
    void fix_reg_ends(const hierarchy& h, int layer, int first, int last);
    void make_path(const hierarchy& h, const rev_edges& rev, int u, int v);
    vec2 exit_point(int v, vec2 dir) const;

    const settings* settings_;
    std::vector<node>* nodes_;
    std::vector<path>* paths_;
    std::vector<std::array<float, 4>> shifts_;
    std::vector<bool> has_loop_;
};

}  // namespace Tumbra::drag::detail
