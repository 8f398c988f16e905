#include "widgets/graph_view/convex_hull.h"

#include <algorithm>

namespace Graham {

namespace {

float turn(const ImVec2& a, const ImVec2& b, const ImVec2& q) {
    return (b.y - a.y) * (q.x - a.x) - (b.x - a.x) * (q.y - a.y);
}

/// Appends q to the chain after dropping the points it makes no turn past.
void extend(std::vector<ImVec2>& chain, const ImVec2& q) {
    while (chain.size() >= 2 && turn(chain[chain.size() - 2], chain.back(), q) <= 0.0f)
        chain.pop_back();
    chain.push_back(q);
}

}  // namespace

bool polarOrder(const ImVec2& a, const ImVec2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

std::vector<ImVec2> closedHull(std::vector<ImVec2> points) {
    const std::size_t n = points.size();
    if (n < 3) return {};
    std::sort(points.begin(), points.end(), polarOrder);
    std::vector<ImVec2> lower{points[0], points[1]};
    for (std::size_t i = 2; i < n; ++i) extend(lower, points[i]);
    std::vector<ImVec2> upper{points[n - 1], points[n - 2]};
    for (std::size_t i = n - 2; i-- > 0;) extend(upper, points[i]);
    lower.pop_back();
    upper.pop_back();
    if (lower.empty() || upper.empty()) return {};
    std::vector<ImVec2> hull = upper;
    hull.insert(hull.end(), lower.begin(), lower.end());
    hull.push_back(upper.front());
    return hull;
}

}  // namespace Graham
