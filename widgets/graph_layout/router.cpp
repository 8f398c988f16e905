#include "widgets/graph_layout/router.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "widgets/graph_layout/list_util.h"

namespace Tumbra::drag::detail {

namespace {

constexpr float kShiftStep = 5;

vec2 operator+(vec2 a, vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
vec2 operator-(vec2 a, vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
vec2 operator*(float t, vec2 a) {
    return {t * a.x, t * a.y};
}
float dot(vec2 a, vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Quadrant of a direction, y growing downward.
int quadrant(vec2 d) {
    if (d.x > 0) return d.y > 0 ? 0 : 1;
    return d.y > 0 ? 3 : 2;
}

// The first t in [0, 1] (smaller root first) at which a + t d lies on the
// circle of `radius` around `centre`.
std::optional<float> first_circle_hit(vec2 a, vec2 d, vec2 centre, float radius) {
    const vec2 o = a - centre;
    const float qa = dot(d, d);
    const float qb = 2 * dot(o, d);
    const float qc = dot(o, o) - radius * radius;
    const float disc = qb * qb - 4 * qa * qc;
    if (qa == 0 || disc < 0) return std::nullopt;
    const float root = std::sqrt(disc);
    for (const float t : {(-qb - root) / (2 * qa), (-qb + root) / (2 * qa)})
        if (t >= 0 && t <= 1) return t;
    return std::nullopt;
}

// Distance from p to the infinite line through a and z (a != z).
float line_distance(vec2 p, vec2 a, vec2 z) {
    const vec2 d = z - a;
    const vec2 ap = p - a;
    return std::abs(d.x * ap.y - d.y * ap.x) / std::sqrt(dot(d, d));
}

vec2 direction(vec2 from, vec2 to) {
    const vec2 d = to - from;
    return {static_cast<float>(sign(d.x)), static_cast<float>(sign(d.y))};
}

}  // namespace

router::router(const settings* s, std::vector<node>* nodes, std::vector<path>* paths)
    : settings_(s), nodes_(nodes), paths_(paths) {}

void router::run(hierarchy& h, const rev_edges& rev) {
    const subgraph& part = *h.g;
    for (const int v : part.vertices) {
        if (v >= static_cast<int>(shifts_.size())) {
            shifts_.resize(v + 1);
            has_loop_.resize(v + 1);
        }
        shifts_[v] = {0, 0, 0, 0};
        has_loop_[v] = false;
    }
    for (const int v : rev.loops) {
        has_loop_[v] = true;
        make_loop_square(v);
    }
    for (const auto& layer : h.layers) {
        const std::vector<int> vertices = layer;
        for (int pass = 0; pass < 2; ++pass)
            for (const int a : vertices)
                for (const int c : part.out_edges(a)) {
                    if (part.is_dummy(a) && part.is_dummy(c)) continue;
                    const vec2 dir = direction(pos(a), pos(c));
                    if (dir.x != 0) set_reg_shift2(h, {a, c}, dir);
                }
    }
    unify_dummy_shifts(h);
    for (const int u : part.vertices)
        if (!part.is_dummy(u))
            for (const int v : part.out_edges(u)) make_path(h, rev, u, v);
}

void router::make_loop_square(int v) {
    const vec2 p = pos(v);
    const float r = settings_->node_size;
    const float theta = radians(settings_->loop_angle);
    const float sin_t = std::sin(theta);
    const float cos_t = std::cos(theta);
    const float outer = p.x + r + settings_->loop_size / 2;
    paths_->push_back({v,
                       v,
                       {{p.x + r * sin_t, p.y - r * cos_t},
                        {outer, p.y - r * cos_t},
                        {outer, p.y + r * cos_t},
                        {p.x + r * sin_t, p.y + r * cos_t}},
                       false});
}

void router::set_reg_shift2(const hierarchy& h, edge e, vec2 dir) {
    const subgraph& part = *h.g;
    check_loop(e);
    check_loop({e.to, e.from});
    const int step = sign(dir.x);
    // The first input vertex from v's index stepping by s, and v's immediate
    // neighbour on that side.
    const auto first_input = [&](int v, int s) -> std::optional<int> {
        const auto& layer = h.layer(v);
        for (int i = h.pos[v] + s; i >= 0 && i < static_cast<int>(layer.size()); i += s)
            if (!part.is_dummy(layer[i])) return layer[i];
        return std::nullopt;
    };
    const auto next_to = [&](int v, int s) -> std::optional<int> {
        const auto& layer = h.layer(v);
        const int i = h.pos[v] + s;
        if (i < 0 || i >= static_cast<int>(layer.size())) return std::nullopt;
        return layer[i];
    };
    const auto na = first_input(e.from, step);
    const auto nc = first_input(e.to, -step);
    const auto ma = next_to(e.from, step);
    const auto mc = next_to(e.to, -step);
    set_shift2(h, e, na, nc, dir);
    set_shift2(h, e, na, mc, dir);
    set_shift2(h, e, ma, nc, dir);
    set_shift2(h, e, ma, mc, dir);
}

void router::set_shift2(const hierarchy& h, edge e, std::optional<int> na, std::optional<int> nc,
                        vec2 dir) {
    const subgraph& part = *h.g;
    const float ns = settings_->node_size;
    const int a = e.from;
    const int c = e.to;
    const int qa = quadrant(dir);
    const int qc = quadrant({-dir.x, -dir.y});
    float sa = shifts_[a][qa];
    float sc = shifts_[c][qc];
    const vec2 pa = pos(a);
    const vec2 pc = pos(c);

    const auto radius = [&](int n, int q) { return part.is_dummy(n) ? shifts_[n][q] : ns; };
    const auto between = [&](const std::optional<int>& n) {
        return n && sign(pos(*n).x - pc.x) != sign(pos(*n).x - pa.x);
    };
    const auto too_close = [&](int n, int q) {
        const vec2 from = {pa.x, pa.y + dir.y * sa};
        const vec2 to = {pc.x, pc.y - dir.y * sc};
        return line_distance(pos(n), from, to) <= radius(n, q) + clearance;
    };
    const auto grow_a = [&] {
        if (sa > ns || !too_close(*na, qa)) return false;
        sa += kShiftStep;
        return true;
    };
    const auto grow_c = [&] {
        if (sc > ns || !too_close(*nc, qc)) return false;
        sc += kShiftStep;
        return true;
    };

    const bool a_between = between(na);
    const bool c_between = between(nc);
    if (a_between && c_between) {
        for (;;) {
            const bool grew_a = grow_a();
            const bool grew_c = grow_c();
            if (!grew_a && !grew_c) break;
        }
    } else if (a_between) {
        while (grow_a()) {}
    } else if (c_between) {
        while (grow_c()) {}
    } else {
        return;
    }
    shifts_[a][qa] = std::max(std::min(ns, sa), shifts_[a][qa]);
    shifts_[c][qc] = std::max(std::min(ns, sc), shifts_[c][qc]);
}

void router::check_loop(edge e) {
    const int a = e.from;
    const vec2 pa = pos(a);
    const vec2 pc = pos(e.to);
    if (!has_loop_[a] || sign(pc.x - pa.x) != 1) return;
    const float ns = settings_->node_size;
    const int l = sign(pc.y - pa.y);
    const int qa = l == 1 ? 0 : 1;
    const int qc = l == -1 ? 3 : 2;
    const vec2 s = {pa.x, pa.y + l * shifts_[a][qa]};
    const vec2 end = {pc.x, pc.y - l * shifts_[e.to][qc]};
    const auto t = first_circle_hit(s, end - s, pa, (*nodes_)[a].size);
    if (!t) return;
    const vec2 x = s + *t * (end - s);
    const float alpha =
        std::atan2(std::abs(x.x - pa.x), std::abs(x.y - pa.y)) * 180.0f / std::numbers::pi_v<float>;
    const float steepest = settings_->loop_angle - loop_margin;
    if (alpha <= steepest) return;
    const float beta = radians(steepest);
    const vec2 tp = {pa.x + ns * std::sin(beta), pa.y + l * ns * std::cos(beta)};
    if (end.x <= tp.x) return;
    const float y = tp.y + (end.y - tp.y) * (pa.x - tp.x) / (end.x - tp.x);
    // Kept within the vertex like every other offset.
    shifts_[a][qa] = std::min(ns, std::abs(pa.y - y));
}

void router::unify_dummy_shifts(const hierarchy& h) {
    const subgraph& part = *h.g;
    for (int li = 0; li < static_cast<int>(h.layers.size()); ++li) {
        const auto& layer = h.layers[li];
        const int size = static_cast<int>(layer.size());
        for (int first = 0; first < size; ++first) {
            if (!part.is_dummy(layer[first])) continue;
            int last = first;
            while (last + 1 < size && part.is_dummy(layer[last + 1])) ++last;
            std::array<float, 4> widest = {0, 0, 0, 0};
            for (int i = first; i <= last; ++i)
                for (int q = 0; q < 4; ++q) widest[q] = std::max(widest[q], shifts_[layer[i]][q]);
            for (int i = first; i <= last; ++i) shifts_[layer[i]] = widest;
            fix_reg_ends(h, li, first, last);
            first = last;
        }
    }
}

void router::fix_reg_ends(const hierarchy& h, int layer_index, int first, int last) {
    const graph& g = *h.g->g;
    const auto& layer = h.layers[layer_index];
    const auto refit = [&](int b) {
        for_each_neighbour(g, b, [&](int w) {
            const vec2 dir = direction(pos(b), pos(w));
            if (dir.x != 0) set_reg_shift2(h, {b, w}, dir);
        });
    };
    if (first > 0) refit(layer[first - 1]);
    if (last + 1 < static_cast<int>(layer.size())) refit(layer[last + 1]);
}

vec2 router::exit_point(int v, vec2 d) const {
    const vec2 p = pos(v);
    const float s = shifts_[v][quadrant(d)];
    const vec2 anchor = {p.x, p.y + sign(d.y) * s};
    if (s == settings_->node_size) return anchor;
    const auto t = first_circle_hit(anchor, d, p, (*nodes_)[v].size);
    return t ? anchor + *t * d : anchor;
}

void router::make_path(const hierarchy& h, const rev_edges& rev, int u, int v) {
    const subgraph& part = *h.g;
    path result{u, v, {exit_point(u, pos(v) - pos(u))}, false};
    int prev = u;
    int cur = v;
    while (part.is_dummy(cur)) {
        const vec2 p = pos(cur);
        const float s_in = shifts_[cur][quadrant(pos(prev) - p)];
        if (s_in > 0) result.points.push_back({p.x, p.y - s_in});
        result.points.push_back(p);
        const int next = part.out_edges(cur).front();
        const float s_out = shifts_[cur][quadrant(pos(next) - p)];
        if (s_out > 0) result.points.push_back({p.x, p.y + s_out});
        prev = cur;
        cur = next;
    }
    result.to = cur;
    result.points.push_back(exit_point(cur, pos(prev) - pos(cur)));
    if (rev.reversed.holds(u, v)) {
        std::swap(result.from, result.to);
        std::reverse(result.points.begin(), result.points.end());
    } else if (rev.collapsed.holds(u, v)) {
        result.bidirectional = true;
    }
    paths_->push_back(std::move(result));
}

}  // namespace Tumbra::drag::detail
