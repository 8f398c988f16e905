#pragma once

#include <array>
#include <optional>
#include <vector>

#include "widgets/graph_layout/layered_hierarchy.h"
#include "widgets/graph_layout/settings.h"

namespace Tumbra::drag::detail {

/// Phase interface: places the vertices of a part with the left edge of its
/// leftmost box at start.x and its first layer at start.y; returns the size.
class positioning {
public:
    virtual vec2 run(hierarchy& h, vec2 start) = 0;
    virtual ~positioning() = default;
};

/// Horizontal coordinates by vertical alignment with median neighbours and
/// horizontal compaction of the blocks (Brandes and Koepf), in four
/// orientations whose per-vertex middle values are averaged. Orientation
/// k = 0 aligns top-down leftmost, 1 bottom-up leftmost, 2 top-down
/// rightmost, 3 bottom-up rightmost.
class fast_and_simple_positioning final : public positioning {
public:
    fast_and_simple_positioning(const settings& s, std::vector<node>* nodes,
                                std::vector<bounding_box>* boxes);

    vec2 run(hierarchy& h, vec2 start) override;

private:
    void init(const hierarchy& h);
    void init_medians(const hierarchy& h);
    void mark_conflicts(const hierarchy& h);
    void vertical_align(const hierarchy& h, int k);
    void horizontal_compaction(const hierarchy& h, int k);
    void place_block(const hierarchy& h, int v, int k);
    /// Smallest distance between the positions of a, left of b, in a layer.
    float sep(int a, int b) const;
    bool marked(int upper, int lower) const;

    std::vector<node>* nodes_;
    settings settings_;
    std::vector<bounding_box>* boxes_;
    /// [0] lower median predecessor, [1] lower median successor,
    /// [2] upper median predecessor, [3] upper median successor.
    std::array<vertex_map<int>, 4> medians_;
    std::array<vertex_map<int>, 4> root_;
    std::array<vertex_map<int>, 4> align_;
    std::array<vertex_map<int>, 4> sink_;
    std::array<vertex_map<float>, 4> shift_;
    std::array<vertex_map<std::optional<float>>, 4> x_;
    std::array<float, 4> max_x_{};
    std::array<float, 4> min_x_{};
    /// Per upper-layer vertex, the lower-layer vertices whose edge to it is marked.
    std::vector<std::vector<int>> conflicts_;
};

}  // namespace Tumbra::drag::detail
