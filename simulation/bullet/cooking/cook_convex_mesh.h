#pragma once

#include <memory>
#include <string>

#include "simulation/bullet/cooking/convex_hull.h"
#include "simulation/cooking/convex_mesh_desc.h"
#include "simulation/cooking/cooked_convex_mesh.h"

namespace Tumbra::Physics {

struct CookingParams {
    double areaTestEpsilon = 1e-5;   ///< units², used by the zero-area test
    double planeTolerance = 0.0007;  ///< units, see HullLimits
};

struct ConvexCooking {
    ConvexCookingResult result = ConvexCookingResult::kFailure;
    std::string reason;  ///< why, when there is no mesh
    std::shared_ptr<const CookedConvexMesh> mesh;
};

/// Cooks a description that `_isPxConvexMeshDescValid` accepted. With
/// `computeConvex` the hull of the points within the limits (quantised first
/// when asked); otherwise the given polygons as they are, after checking that
/// every polygon has 3 vertices or more, indices inside both lists and a plane.
/// Points that are not finite, and polygons that enclose no volume, fail.
ConvexCooking cookConvexMesh(const geometry::ConvexMeshDesc& description,
                             const CookingParams& params);

}  // namespace Tumbra::Physics
