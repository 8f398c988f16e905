#include "simulation/bullet/cooking/growing_surface.h"

#include <algorithm>
#include <map>

namespace Tumbra::Physics {

GrowingSurface::GrowingSurface(const PolygonHull& hull, std::span<const Math::Vector3d> points,
                               std::span<const std::size_t> candidates, double tolerance)
    : points_(points), tolerance_(tolerance), vertices_(hull.vertices) {
    std::map<std::pair<std::size_t, std::size_t>, int> edges;
    std::size_t base = 0;
    for (std::size_t p = 0; p != hull.sizes.size(); ++p) {
        const std::uint32_t* polygon = hull.indices.data() + base;
        for (std::uint32_t k = 2; k < hull.sizes[p]; ++k) {
            const int f = static_cast<int>(faces_.size());
            faces_.push_back(
                {{polygon[0], polygon[k - 1], polygon[k]}, {-1, -1, -1}, hull.planes[p]});
            for (int e = 0; e != 3; ++e) edges[{faces_[f].v[e], faces_[f].v[(e + 1) % 3]}] = f;
        }
        base += hull.sizes[p];
    }
    for (Face& face : faces_)
        for (int e = 0; e != 3; ++e) face.next[e] = edges.at({face.v[(e + 1) % 3], face.v[e]});
    for (std::size_t f = 0; f != faces_.size(); ++f) alive_.push_back(static_cast<int>(f));
    assign(candidates, alive_);
}

double GrowingSurface::height(const Face& face, std::size_t point) const {
    return Math::dot(Math::Vector3d(face.plane), points_[point]) + face.plane.w;
}

void GrowingSurface::assign(std::span<const std::size_t> candidates, std::span<const int> faces) {
    for (const std::size_t point : candidates) {
        int best = -1;
        double bestHeight = tolerance_;
        for (const int f : faces) {
            const double h = height(faces_[f], point);
            if (h > bestHeight) best = f, bestHeight = h;
        }
        if (best < 0) continue;
        Face& face = faces_[best];
        if (face.outside.empty() || bestHeight > face.farthest)
            face.farthest = bestHeight, face.farthestPoint = point;
        face.outside.push_back(point);
    }
    for (const int f : faces)
        if (!faces_[f].outside.empty()) byFarthest_.push({faces_[f].farthest, f});
}

std::optional<std::size_t> GrowingSurface::farthest() {
    // Entries of replaced faces are stale; a face's farthest point never changes.
    while (!byFarthest_.empty() && faces_[byFarthest_.top().second].outside.empty())
        byFarthest_.pop();
    if (byFarthest_.empty()) return std::nullopt;
    return faces_[byFarthest_.top().second].farthestPoint;
}

std::vector<int> GrowingSurface::visibleFrom(int face, std::size_t point,
                                             std::vector<char>& visible) const {
    std::vector<int> seen{face}, stack{face};
    visible[face] = 1;
    while (!stack.empty()) {
        const int f = stack.back();
        stack.pop_back();
        for (const int n : faces_[f].next)
            if (!visible[n] && height(faces_[n], point) > 0.0) {
                visible[n] = 1;
                seen.push_back(n);
                stack.push_back(n);
            }
    }
    return seen;
}

bool GrowingSurface::singleLoop(const std::vector<Edge>& horizon) {
    if (horizon.size() < 3) return false;
    std::map<std::size_t, std::size_t> next;
    for (const Edge& edge : horizon)
        if (!next.emplace(edge.a, edge.b).second) return false;
    std::size_t steps = 0;
    std::size_t v = horizon[0].a;
    do {
        const auto it = next.find(v);
        if (it == next.end()) return false;
        v = it->second;
        ++steps;
    } while (v != horizon[0].a && steps <= horizon.size());
    return steps == horizon.size();
}

bool GrowingSurface::addFarthest() {
    const int from = byFarthest_.top().second;
    const std::size_t point = faces_[from].farthestPoint;
    const Math::Vector3d& p = points_[point];
    std::vector<char> visible(faces_.size(), 0);
    const std::vector<int> seen = visibleFrom(from, point, visible);
    std::vector<Edge> horizon;
    for (const int f : seen)
        for (int e = 0; e != 3; ++e)
            if (!visible[faces_[f].next[e]])
                horizon.push_back({faces_[f].v[e], faces_[f].v[(e + 1) % 3], faces_[f].next[e]});
    if (!singleLoop(horizon)) return false;

    const std::size_t apex = vertices_.size();
    const int first = static_cast<int>(faces_.size());
    std::map<std::size_t, int> startingAt, endingAt;
    std::vector<Face> fan;
    for (const Edge& edge : horizon) {
        const int f = first + static_cast<int>(fan.size());
        startingAt[edge.a] = f;
        endingAt[edge.b] = f;
        const Math::Vector3d& a = vertices_[edge.a];
        const Math::Vector3d normal = Math::cross(vertices_[edge.b] - a, p - a);
        const double length = Math::length(normal);
        if (!(length > 0.0)) return false;
        fan.push_back({{edge.a, edge.b, apex},
                       {edge.outside, -1, -1},
                       Math::Vector4d(normal / length, -Math::dot(normal, a) / length)});
    }
    for (std::size_t i = 0; i != fan.size(); ++i) {
        Face& face = fan[i];
        face.next[1] = startingAt.at(face.v[1]);
        face.next[2] = endingAt.at(face.v[0]);
        Face& outside = faces_[face.next[0]];
        for (int e = 0; e != 3; ++e)
            if (outside.v[e] == face.v[1] && outside.v[(e + 1) % 3] == face.v[0])
                outside.next[e] = first + static_cast<int>(i);
    }

    std::vector<std::size_t> orphans;
    for (const int f : seen) {
        for (const std::size_t q : faces_[f].outside)
            if (q != point) orphans.push_back(q);
        faces_[f].outside.clear();
    }
    vertices_.push_back(p);
    std::erase_if(alive_, [&](int f) { return visible[f] != 0; });
    std::vector<int> fanFaces;
    for (std::size_t i = 0; i != fan.size(); ++i) fanFaces.push_back(first + static_cast<int>(i));
    faces_.insert(faces_.end(), std::make_move_iterator(fan.begin()),
                  std::make_move_iterator(fan.end()));
    alive_.insert(alive_.end(), fanFaces.begin(), fanFaces.end());
    assign(orphans, fanFaces);
    return true;
}

std::vector<std::size_t> GrowingSurface::candidates() const {
    std::vector<std::size_t> all;
    for (const int f : alive_)
        all.insert(all.end(), faces_[f].outside.begin(), faces_[f].outside.end());
    return all;
}

}  // namespace Tumbra::Physics
