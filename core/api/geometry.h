#pragma once

#include "core/export.h"
#include "geometry/convex_mesh_component.h"

/// A copy of the convex mesh with coincident vertices merged
/// (Tumbra::Geometry::collapseConvexMeshComponent).
TM_API TmConvexMeshComponent TmCollapseConvexMeshComponent(TmConvexMeshComponent mesh);
