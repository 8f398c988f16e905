#pragma once

#include "simulation/cooking/convex_mesh_desc.h"

namespace Tumbra::geometry {

/// Whether the description may be cooked. Fifteen rules are tested in order;
/// the first that fails is logged at warning level on the physics logger and
/// the answer is false.
bool _isPxConvexMeshDescValid(const ConvexMeshDesc& description);

}  // namespace Tumbra::geometry
