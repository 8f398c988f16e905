#pragma once

#include "widgets/graph_layout/graph.h"

namespace Tumbra::drag::detail {

/// The layout settings of a graph, copied for the phases.
struct settings {
    float node_size = 25;
    float node_dist = 20;
    float layer_dist = 40;
    float loop_angle = 55;
    float loop_size = 25;

    static settings of(const graph& g) {
        return {g.node_size, g.node_dist, g.layer_dist, g.loop_angle, g.loop_size};
    }
};

/// The box a vertex at p occupies: x from p.x - center.x to
/// p.x - center.x + size.x, and the same in y.
struct bounding_box {
    vec2 size;
    vec2 center;
};

}  // namespace Tumbra::drag::detail
