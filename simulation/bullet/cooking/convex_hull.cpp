#include "simulation/bullet/cooking/convex_hull.h"

#include "simulation/bullet/cooking/growing_surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace Tumbra::Physics {

namespace {

/// Points within this fraction of the points' extent of a line or a plane
/// count as on it.
constexpr double kFlatness = 1e-9;

struct Start {
    ConvexCookingResult result = ConvexCookingResult::kSuccess;
    std::string reason;
    std::array<std::size_t, 4> corners{};
};

Start failed(ConvexCookingResult result, std::string reason) {
    return {result, std::move(reason), {}};
}

template <typename Measure>
std::size_t farthest(std::span<const Math::Vector3d> points, Measure measure) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (measure(points[i]) > measure(points[best])) best = i;
    return best;
}

double triangleArea(const Math::Vector3d& a, const Math::Vector3d& b, const Math::Vector3d& c) {
    return 0.5 * Math::length(Math::cross(b - a, c - a));
}

/// Four extreme points: the two ends along the widest axis, the point farthest
/// from their line and the point farthest from the plane of the three.
Start startingTetrahedron(std::span<const Math::Vector3d> points, double areaEpsilon) {
    if (points.size() < 4)
        return failed(ConvexCookingResult::kFailure,
                      "a hull needs 4 points, " + std::to_string(points.size()) + " given");
    int axis = 0;
    std::array<std::size_t, 3> low{}, high{};
    for (int a = 0; a != 3; ++a) {
        low[a] = farthest(points, [a](const Math::Vector3d& p) { return -p[a]; });
        high[a] = farthest(points, [a](const Math::Vector3d& p) { return p[a]; });
        const auto extent = [&](int b) { return points[high[b]][b] - points[low[b]][b]; };
        if (extent(a) > extent(axis)) axis = a;
    }
    const Math::Vector3d& a = points[low[axis]];
    const Math::Vector3d& b = points[high[axis]];
    const double extent = b[axis] - a[axis];
    if (!(extent > 0.0)) return failed(ConvexCookingResult::kFailure, "the points all coincide");
    const Math::Vector3d along = (b - a) / Math::length(b - a);
    const std::size_t c = farthest(
        points, [&](const Math::Vector3d& p) { return Math::length(Math::cross(p - a, along)); });
    if (Math::length(Math::cross(points[c] - a, along)) <= kFlatness * extent)
        return failed(ConvexCookingResult::kFailure, "the points lie on one line");
    const Math::Vector3d normal = Math::normalize(Math::cross(b - a, points[c] - a));
    const std::size_t d = farthest(
        points, [&](const Math::Vector3d& p) { return std::abs(Math::dot(p - a, normal)); });
    if (std::abs(Math::dot(points[d] - a, normal)) <= kFlatness * extent)
        return failed(ConvexCookingResult::kFailure, "the points lie on one plane");
    Start start{ConvexCookingResult::kSuccess, {}, {low[axis], high[axis], c, d}};
    if (areaEpsilon > 0.0) {
        const auto& [i, j, k, l] = start.corners;
        const double smallest = std::min({triangleArea(points[i], points[j], points[k]),
                                          triangleArea(points[i], points[j], points[l]),
                                          triangleArea(points[i], points[k], points[l]),
                                          triangleArea(points[j], points[k], points[l])});
        if (smallest < areaEpsilon) {
            std::ostringstream reason;
            reason << "the starting triangles have an area of " << smallest << ", below "
                   << areaEpsilon;
            return failed(ConvexCookingResult::kZeroAreaTestFailed, reason.str());
        }
    }
    return start;
}

/// Farthest point first from the starting tetrahedron. Each point added to a
/// triangulated surface adds two faces: the polygon limit is kept on them.
HullBuild reduce(std::span<const Math::Vector3d> points, const Start& start,
                 const HullLimits& limits) {
    std::vector<Math::Vector3d> chosen;
    for (const std::size_t corner : start.corners) chosen.push_back(points[corner]);
    std::vector<std::size_t> all(points.size());
    for (std::size_t i = 0; i != all.size(); ++i) all[i] = i;
    GrowingSurface surface(computePolygonHull(chosen), points, all, limits.planeTolerance);
    ConvexCookingResult result = ConvexCookingResult::kSuccess;
    while (surface.vertexCount() < limits.vertexLimit) {
        const std::optional<std::size_t> next = surface.farthest();
        if (!next) break;
        if (surface.faceCount() + 2 > limits.polygonLimit) {
            result = ConvexCookingResult::kPolygonsLimitReached;
            break;
        }
        chosen.push_back(points[*next]);
        if (!surface.addFarthest()) {
            // Rounding left no clean horizon: start again from the hull of
            // the points chosen so far.
            const std::vector<std::size_t> left = surface.candidates();
            surface =
                GrowingSurface(computePolygonHull(chosen), points, left, limits.planeTolerance);
        }
    }
    return {result, {}, computePolygonHull(chosen)};
}

}  // namespace

HullBuild buildConvexHull(std::span<const Math::Vector3d> points, const HullLimits& limits) {
    const Start start = startingTetrahedron(points, limits.areaTestEpsilon);
    if (start.result != ConvexCookingResult::kSuccess) return {start.result, start.reason, {}};
    if (points.size() <= limits.vertexLimit) {
        PolygonHull exact = computePolygonHull(points);
        if (exact.sizes.size() <= limits.polygonLimit)
            return {ConvexCookingResult::kSuccess, {}, std::move(exact)};
    }
    return reduce(points, start, limits);
}

}  // namespace Tumbra::Physics
