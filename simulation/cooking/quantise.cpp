#include "simulation/cooking/quantise.h"

#include <algorithm>
#include <limits>

namespace Tumbra::Cooking {

namespace {

constexpr int kMaxIterations = 32;

double squaredDistance(const Math::Vector3d& a, const Math::Vector3d& b) {
    const Math::Vector3d d = a - b;
    return Math::dot(d, d);
}

std::size_t farthestFrom(std::span<const Math::Vector3d> points, const Math::Vector3d& from) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (squaredDistance(points[i], from) > squaredDistance(points[best], from)) best = i;
    return best;
}

/// Farthest-point sampling: each new centre is the point farthest from the
/// centres so far.
std::vector<Math::Vector3d> seeds(std::span<const Math::Vector3d> points, std::size_t count) {
    Math::Vector3d mean(0.0);
    for (const Math::Vector3d& p : points) mean += p;
    mean /= static_cast<double>(points.size());
    std::vector<Math::Vector3d> centres{points[farthestFrom(points, mean)]};
    std::vector<double> nearest(points.size(), std::numeric_limits<double>::infinity());
    while (centres.size() < count) {
        std::size_t next = 0;
        for (std::size_t i = 0; i != points.size(); ++i) {
            nearest[i] = std::min(nearest[i], squaredDistance(points[i], centres.back()));
            if (nearest[i] > nearest[next]) next = i;
        }
        if (nearest[next] == 0.0) break;
        centres.push_back(points[next]);
    }
    return centres;
}

std::size_t nearestCentre(const Math::Vector3d& p, const std::vector<Math::Vector3d>& centres) {
    std::size_t best = 0;
    double bestDistance = squaredDistance(p, centres[0]);
    for (std::size_t c = 1; c < centres.size(); ++c) {
        const double d = squaredDistance(p, centres[c]);
        if (d < bestDistance) bestDistance = d, best = c;
    }
    return best;
}

}  // namespace

std::vector<Math::Vector3d> quantise(std::span<const Math::Vector3d> points, std::size_t count) {
    if (points.size() <= count || count == 0) return {points.begin(), points.end()};
    std::vector<Math::Vector3d> centres = seeds(points, count);
    std::vector<std::size_t> cluster(points.size(), centres.size());
    for (int iteration = 0; iteration != kMaxIterations; ++iteration) {
        bool changed = false;
        for (std::size_t i = 0; i != points.size(); ++i) {
            const std::size_t c = nearestCentre(points[i], centres);
            changed = changed || c != cluster[i];
            cluster[i] = c;
        }
        if (!changed) break;
        std::vector<Math::Vector3d> sums(centres.size(), Math::Vector3d(0.0));
        std::vector<std::size_t> sizes(centres.size(), 0);
        for (std::size_t i = 0; i != points.size(); ++i) {
            sums[cluster[i]] += points[i];
            ++sizes[cluster[i]];
        }
        for (std::size_t c = 0; c != centres.size(); ++c)
            if (sizes[c]) centres[c] = sums[c] / static_cast<double>(sizes[c]);
    }
    return centres;
}

}  // namespace Tumbra::Cooking
