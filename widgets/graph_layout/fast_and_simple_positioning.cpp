#include "widgets/graph_layout/fast_and_simple_positioning.h"

#include <algorithm>
#include <limits>

#include "widgets/graph_layout/list_util.h"

namespace Tumbra::drag::detail {

namespace {

constexpr std::array<int, 4> kSecondaryMedian = {2, 3, 0, 1};

bool is_top_down(int k) {
    return k == 0 || k == 2;
}
bool is_leftmost(int k) {
    return k < 2;
}

// Sets lower and upper medians of `neighbours` by position (v itself when
// there are none).
void set_medians(const hierarchy& h, int v, std::vector<int> neighbours, int& lower, int& upper) {
    const int c = static_cast<int>(neighbours.size());
    if (c == 0) {
        lower = upper = v;
        return;
    }
    std::sort(neighbours.begin(), neighbours.end(),
              [&](int a, int b) { return h.pos[a] < h.pos[b]; });
    upper = neighbours[c / 2];
    lower = c % 2 == 1 ? neighbours[c / 2] : neighbours[c / 2 - 1];
}

}  // namespace

fast_and_simple_positioning::fast_and_simple_positioning(const settings& s,
                                                         std::vector<node>* nodes,
                                                         std::vector<bounding_box>* boxes)
    : nodes_(nodes), settings_(s), boxes_(boxes) {}

vec2 fast_and_simple_positioning::run(hierarchy& h, vec2 start) {
    init(h);
    init_medians(h);
    mark_conflicts(h);
    for (int k = 0; k < 4; ++k) {
        vertical_align(h, k);
        horizontal_compaction(h, k);
    }

    std::array<float, 4> width{};
    for (int k = 0; k < 4; ++k) width[k] = max_x_[k] - min_x_[k];
    int narrowest = 0;
    if (width[1] < width[0]) narrowest = 1;
    if (width[narrowest] > width[2]) narrowest = 2;
    if (width[narrowest] > width[3]) narrowest = 3;
    const float m = min_x_[narrowest];
    const std::array<float, 4> offset = {m - min_x_[0], m - min_x_[1], m - max_x_[2],
                                         m - max_x_[3]};

    auto& nodes = *nodes_;
    float y = start.y;
    for (const auto& layer : h.layers) {
        y += settings_.node_size;
        for (const int v : layer) {
            std::array<float, 4> xs{};
            for (int k = 0; k < 4; ++k) xs[k] = *x_[k][v] + offset[k];
            std::sort(xs.begin(), xs.end());
            nodes[v].pos = {(xs[1] + xs[2]) / 2, y};
        }
        y += settings_.layer_dist + settings_.node_size;
    }

    const auto& boxes = *boxes_;
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const int v : h.g->vertices) {
        const float box_left = nodes[v].pos.x - boxes[v].center.x;
        left = std::min(left, box_left);
        right = std::max(right, box_left + boxes[v].size.x);
    }
    for (const int v : h.g->vertices) nodes[v].pos.x += start.x - left;
    return {right - left, y - settings_.layer_dist};
}

void fast_and_simple_positioning::init(const hierarchy& h) {
    const subgraph& part = *h.g;
    for (int k = 0; k < 4; ++k) {
        root_[k].cover(part, 0);
        align_[k].cover(part, 0);
        sink_[k].cover(part, 0);
        shift_[k].cover(part, 0.0f);
        x_[k].cover(part, std::nullopt);
        for (const int v : part.vertices) root_[k][v] = align_[k][v] = sink_[k][v] = v;
        max_x_[k] = std::numeric_limits<float>::lowest();
        min_x_[k] = std::numeric_limits<float>::max();
    }
    for (auto& m : medians_) m.cover(part, 0);
    for (const int v : part.vertices)
        if (v >= static_cast<int>(conflicts_.size())) conflicts_.resize(v + 1);
}

void fast_and_simple_positioning::init_medians(const hierarchy& h) {
    const graph& g = *h.g->g;
    for (const int v : h.g->vertices) {
        set_medians(h, v, g.out_edges[v], medians_[1][v], medians_[3][v]);
        set_medians(h, v, g.in_edges[v], medians_[0][v], medians_[2][v]);
    }
}

void fast_and_simple_positioning::mark_conflicts(const hierarchy& h) {
    const subgraph& part = *h.g;
    const int n = static_cast<int>(h.layers.size());
    for (int i = 1; i <= n - 3; ++i) {
        const auto& upper = h.layers[i];
        const int lower_size = static_cast<int>(h.layers[i + 1].size());
        int k0 = 0;
        int l = 0;
        for (int j = 0; j < static_cast<int>(upper.size()); ++j) {
            const int u = upper[j];
            const auto& out = part.out_edges(u);
            const bool inner = part.is_dummy(u) && out.size() == 1 && part.is_dummy(out.front());
            if (j + 1 != static_cast<int>(upper.size()) && !inner) continue;
            const int k1 = inner ? h.pos[out.front()] : lower_size;
            for (int ll = l; ll <= j; ++ll)
                for (const int w : part.out_edges(upper[ll]))
                    if (h.pos[w] < k0 || h.pos[w] > k1) conflicts_[upper[ll]].push_back(w);
            l = j + 1;
            k0 = k1;
        }
    }
}

bool fast_and_simple_positioning::marked(int upper, int lower) const {
    return contains(conflicts_[upper], lower);
}

void fast_and_simple_positioning::vertical_align(const hierarchy& h, int k) {
    const int n = static_cast<int>(h.layers.size());
    const int d = is_leftmost(k) ? 1 : -1;
    for (int li = 0; li < n; ++li) {
        const auto& layer = h.layers[is_top_down(k) ? li : n - 1 - li];
        const int size = static_cast<int>(layer.size());
        int r = d > 0 ? 0 : static_cast<int>(h.g->vertices.size());
        for (int i = 0; i < size; ++i) {
            const int v = layer[d > 0 ? i : size - 1 - i];
            for (const int c : {medians_[k][v], medians_[kSecondaryMedian[k]][v]}) {
                if (c == v || align_[k][v] != v) continue;
                if (is_top_down(k) ? marked(c, v) : marked(v, c)) continue;
                if (d * h.pos[c] < d * r) continue;
                align_[k][c] = v;
                root_[k][v] = root_[k][c];
                align_[k][v] = root_[k][v];
                r = h.pos[c] + d;
            }
        }
    }
}

float fast_and_simple_positioning::sep(int a, int b) const {
    const auto& boxes = *boxes_;
    return (boxes[a].size.x - boxes[a].center.x) + boxes[b].center.x + settings_.node_dist;
}

void fast_and_simple_positioning::place_block(const hierarchy& h, int v, int k) {
    auto& x = x_[k];
    if (x[v]) return;
    x[v] = 0.0f;
    auto& sink = sink_[k];
    auto& shift = shift_[k];
    const int s = is_leftmost(k) ? 1 : -1;
    int w = v;
    do {
        const auto& layer = h.layer(w);
        const int p = h.pos[w];
        const bool has_neighbour = s > 0 ? p > 0 : p + 1 < static_cast<int>(layer.size());
        if (has_neighbour) {
            const int u = layer[p - s];
            const int ru = root_[k][u];
            place_block(h, ru, k);
            if (sink[v] == v) sink[v] = sink[ru];
            if (sink[v] != sink[ru]) {
                const float t = shift[sink[ru]] + *x[ru] - *x[v];
                float& sv = shift[sink[v]];
                sv = s > 0 ? std::max(sv, t + sep(u, w)) : std::min(sv, t - sep(w, u));
            } else {
                x[v] = s > 0 ? std::max(*x[v], *x[ru] + sep(u, w))
                             : std::min(*x[v], *x[ru] - sep(w, u));
            }
        }
        w = align_[k][w];
    } while (w != v);
}

void fast_and_simple_positioning::horizontal_compaction(const hierarchy& h, int k) {
    for (const int v : h.g->vertices)
        if (root_[k][v] == v) place_block(h, v, k);
    auto& x = x_[k];
    const int n = static_cast<int>(h.layers.size());
    for (int li = 0; li < n; ++li) {
        const auto& layer = h.layers[is_top_down(k) ? n - 1 - li : li];
        for (const int v : layer) {
            const int r = root_[k][v];
            x[v] = *x[r] + shift_[k][sink_[k][r]];
            max_x_[k] = std::max(max_x_[k], *x[v]);
            min_x_[k] = std::min(min_x_[k], *x[v]);
        }
    }
}

}  // namespace Tumbra::drag::detail
