#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "simulation/bullet/hull_computer.h"

namespace Tumbra::Physics {

/// How a cook ended. Success and a reached polygon limit keep the mesh.
enum class ConvexCookingResult {
    kSuccess,               ///< the hull
    kPolygonsLimitReached,  ///< a hull cut short when one more vertex would pass the polygon limit
    kZeroAreaTestFailed,    ///< no four starting points without a triangle below the area epsilon
    kFailure,               ///< no hull: see the reason
};

struct HullLimits {
    std::uint32_t vertexLimit = 255;   ///< at least 4
    std::uint32_t polygonLimit = 255;  ///< at least 4
    /// Points closer to the reduced hull than this are taken as inside, units.
    double planeTolerance = 0.0007;
    /// Smallest area of a starting triangle, units²; 0 turns the test off.
    double areaTestEpsilon = 0.0;
};

struct HullBuild {
    ConvexCookingResult result = ConvexCookingResult::kFailure;
    std::string reason;  ///< why, when the result is a failure
    PolygonHull hull;
};

/// The convex hull of the points within the limits. When the exact hull has
/// more vertices or polygons than allowed, it is rebuilt farthest point first:
/// from a starting tetrahedron of extreme points, the point farthest outside
/// the hull so far joins it, until no point lies more than the plane tolerance
/// outside, the vertex limit is reached, or one more vertex would pass the
/// polygon limit. Every vertex is an input point, so the reduced hull lies
/// inside the exact one; each input point lies at most about the last distance
/// left outside it. Fewer than 4 points, or points on one point, line or
/// plane, fail with the reason; with the area test on, so does a starting
/// triangle below the epsilon.
HullBuild buildConvexHull(std::span<const Math::Vector3d> points, const HullLimits& limits);

}  // namespace Tumbra::Physics
