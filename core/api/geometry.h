#pragma once

#include "core/components/convex_mesh_component.h"
#include "core/export.h"
#include "core/shared/mesh.h"
#include "geometry/checks.h"

// The exported geometry functions. Counts arrive as int: a negative count
// becomes a huge unsigned one, which the generators refuse
// (std::invalid_argument) like any count above Tumbra::Geometry::kMaxCount.

/// Tumbra::Geometry::arcLineStripMesh: a mesh whose vertices are the `count`
/// points of ArcLineStrip(angle, count); every other list is empty.
TM_API TmMesh TmGeometryArcLineStrip(double angle, int count);

/// Tumbra::Geometry::sphereMesh: a mesh of the vertices and triangle indices
/// of Sphere3DSolid(rings, segments); every other list is empty.
TM_API TmMesh TmGeometrySphere(int rings, int segments);

/// Tumbra::Geometry::cubeMesh: the cube with corners at -0.5 and +0.5, 8
/// vertices and 36 triangle indices; every other list is empty.
TM_API TmMesh TmGeometryCube();

/// A copy of the convex mesh with coincident vertices merged
/// (Tumbra::Geometry::collapseConvexMeshComponent).
TM_API TmConvexMeshComponent TmCollapseConvexMeshComponent(TmConvexMeshComponent mesh);
